#include "applicationbridge.h"
#include "questionbank.h"
#include "questionkeys.h"
#include "questiontable.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <QtTest>

// Filling the bank from spreadsheets, exporting it, bringing asked questions
// back and taking in new bundled questions.
class tst_QuestionImport : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void detectSeparator_data();
    void detectSeparator();
    void parse_data();
    void parse();
    void preview_data();
    void preview();
    void previewFile_data();
    void previewFile();
    void addQuestionsAddsGoodNewRecordsAtOnce();
    void saveAndRemoveQuestion();
    void exportReadsBackAsImported();
    void templateHasTwoGoodRows();
    void askedQuestions_data();
    void askedQuestions();
    void replayKeepsTheLog();
    void newBundledQuestions();
};

static const QString history = QStringLiteral("تاریخ ایران و جهان");
static const QString sport = QStringLiteral("هنری و ورزشی");

static QJsonObject question(const QString &id, const QString &category, const QString &text)
{
    return {{"_id", id},
            {QuestionKeys::category(), category},
            {QuestionKeys::question(), text},
            {"A", "۱"},
            {"B", "۲"},
            {"C", "۳"},
            {"D", "۴"},
            {QuestionKeys::answer(), "B"},
            {QuestionKeys::points(), 10}};
}

static QJsonObject answered(QJsonObject record, const QString &user)
{
    record.insert("user", user);
    record.insert("userWasRight", true);
    record.insert("userAnswer", "B");
    return record;
}

static QStringList idsOf(const QJsonArray &records)
{
    QStringList ids;
    for (const QJsonValue record : records)
        ids.append(record["_id"].toString());
    return ids;
}

static QStringList questionsOf(const QJsonArray &records)
{
    QStringList texts;
    for (const QJsonValue record : records)
        texts.append(record[QuestionKeys::question()].toString());
    return texts;
}

void tst_QuestionImport::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString persian = QStringLiteral(u"سؤال یک، کتاب");
    QTest::newRow("utf-8") << persian.toUtf8() << persian;
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF") + persian.toUtf8() << persian;
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : persian)
        utf16.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    QTest::newRow("utf-16 with bom") << utf16 << persian;
    // Windows-1256 has Arabic and Persian kaf but only the Arabic yeh.
    QTest::newRow("windows-1256") << QByteArray("\xD3\xC4\xC7\xE1\x20\xED\xDF\xA1\x20\x98\xCA\xC7\xC8")
                                  << QStringLiteral(u"سؤال \u064A\u0643، کتاب");
    QTest::newRow("windows-1256 zwnj and pe") << QByteArray("\x81\x9D\xC7") << QStringLiteral(u"پ\u200Cا");
    QTest::newRow("ascii") << QByteArray("a,b") << "a,b";
}

void tst_QuestionImport::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(QuestionTable::decode(bytes), text);
}

void tst_QuestionImport::detectSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << "a,b,c\n1;2;3;4;5"
                           << ",";
    QTest::newRow("semicolon") << "a;b;c"
                               << ";";
    QTest::newRow("tab") << "a\tb,c\td"
                         << "\t";
    QTest::newRow("quoted commas do not count") << "\"a,b,c,d\";e;f"
                                                << ";";
    QTest::newRow("first line with separators") << "\n\na,b"
                                                << ",";
    QTest::newRow("none") << "abc"
                          << "\t";
}

void tst_QuestionImport::detectSeparator()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QCOMPARE(QString(QuestionTable::detectSeparator(text)), separator);
}

void tst_QuestionImport::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    // Rows as "<number>:<field>|<field>..."
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("plain") << "a,b\nc,d"
                           << "," << QStringList({"1:a|b", "2:c|d"});
    QTest::newRow("crlf and final line end") << "a,b\r\nc,d\r\n"
                                             << "," << QStringList({"1:a|b", "2:c|d"});
    QTest::newRow("cr only") << "a\rb"
                             << "," << QStringList({"1:a", "2:b"});
    QTest::newRow("quoted separator") << "\"a,b\",c"
                                      << "," << QStringList({"1:a,b|c"});
    QTest::newRow("quoted line break") << "\"a\nb\",c\nd,e"
                                       << "," << QStringList({"1:a\nb|c", "2:d|e"});
    QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\",x"
                                    << "," << QStringList({"1:say \"hi\"|x"});
    QTest::newRow("empty fields") << ",,\n"
                                  << "," << QStringList({"1:||"});
    QTest::newRow("blank rows keep numbers") << "a\n\nb"
                                             << "\t" << QStringList({"1:a", "2:", "3:b"});
    QTest::newRow("tab") << "a\t\"b\tc\""
                         << "\t" << QStringList({"1:a|b\tc"});
    QTest::newRow("quote inside a field") << "a\"b,c"
                                          << "," << QStringList({"1:a\"b|c"});
}

void tst_QuestionImport::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, rows);
    QStringList actual;
    for (const QuestionTable::Row &row : QuestionTable::parse(text, separator.at(0)))
        actual.append(QString::number(row.number) + ":" + row.fields.join("|"));
    QCOMPARE(actual, rows);
}

void tst_QuestionImport::preview_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("good");
    QTest::addColumn<int>("duplicates");
    // Bad rows as "<row>:<field>".
    QTest::addColumn<QStringList>("bad");

    const QString row1 = history + ",سؤال تازه؟,الف,ب,ج,د,A,10";
    const QString row2 = sport + ",سؤال دوم؟,الف,ب,ج,د,B,5";
    QTest::newRow("no header") << row1 + "\n" + row2 << "" << QStringList({"سؤال تازه؟", "سؤال دوم؟"}) << 0
                               << QStringList();
    QTest::newRow("persian header") << "دسته\u200Cبندی,سؤال,A,B,C,D,گزینهٔ درست,امتیاز\n" + row1 << ""
                                    << QStringList({"سؤال تازه؟"}) << 0 << QStringList();
    QTest::newRow("english header, other order, semicolons, extra column")
            << "Points;Question;Category;Note;Option A;Option B;Option C;Option D;Answer\n"
               "15;سؤال سوم؟;"
                    + history + ";یادداشت;۱;۲;۳;۴;d"
            << "" << QStringList({"سؤال سوم؟"}) << 0 << QStringList();
    QTest::newRow("tab separated with quotes") << sport + "\t\"سؤال\nدوخطی؟\"\t\"الف\tب\"\tب\tج\tد\tC\t20"
                                               << "" << QStringList({"سؤال\nدوخطی؟"}) << 0 << QStringList();
    QTest::newRow("missing header column")
            << "category,question,A,B,C,D,answer\n" + row1 << "ستون\u200Cهای «امتیاز» در ردیف عنوان نیست."
            << QStringList() << 0 << QStringList();
    QTest::newRow("nothing") << "\n ,, \n"
                             << "هیچ ردیفی برای خواندن پیدا نشد." << QStringList() << 0 << QStringList();
    QTest::newRow("bad rows with their numbers")
            << "category,question,A,B,C,D,answer,points\n" + row1 + "\n\n" + sport
                    + ",,الف,ب,ب,د,F,0\nآشپزی,سؤال چهارم؟,۱,۲,۳,۴,A,5\n" + row2 + ",اضافه"
            << "" << QStringList({"سؤال تازه؟"}) << 0
            << QStringList({"4:متن سؤال", "4:گزینهٔ C", "4:گزینهٔ درست", "4:امتیاز", "5:دسته\u200Cبندی", "6:"});
    QTest::newRow("short row names the missing fields")
            << history + ",سؤال؟,الف,ب"
            << "" << QStringList() << 0 << QStringList({"1:گزینهٔ C", "1:گزینهٔ D", "1:گزینهٔ درست", "1:امتیاز"});
    QTest::newRow("duplicates of bank, log and earlier rows")
            << history + ",در بانک؟,۱,۲,۳,۴,A,5\n" + history + ",پرسیده شده؟,۱,۲,۳,۴,A,5\n" + row1 + "\n" + history
                    + ",سؤال\u200Cتازه؟,۱,۲,۳,۴,A,5\n" + history + ",در  بانك؟,۱,۲,۳,۴,A,5"
            << "" << QStringList({"سؤال تازه؟"}) << 4 << QStringList();
    QTest::newRow("duplicate by id") << "_id,category,question,A,B,C,D,answer,points\nbank-1," + row1 << ""
                                     << QStringList() << 1 << QStringList();
}

void tst_QuestionImport::preview()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QStringList, good);
    QFETCH(int, duplicates);
    QFETCH(QStringList, bad);

    const QJsonArray bank {question("bank-1", history, "در بانک؟")};
    const QJsonArray log {answered(question("log-1", history, "پرسیده شده؟"), "f")};
    const QuestionBank::ImportPreview preview = QuestionBank::previewImport(text, bank, log);
    QCOMPARE(preview.error, error);
    QCOMPARE(questionsOf(preview.records), good);
    QCOMPARE(preview.duplicates, duplicates);
    QStringList actualBad;
    for (const QuestionBank::BadRow &row : preview.badRows) {
        actualBad.append(QString::number(row.row) + ":" + row.field);
        QVERIFY(!row.reason.isEmpty());
    }
    QCOMPARE(actualBad, bad);
    for (const QJsonValue record : preview.records)
        QVERIFY(!record.toObject().contains("_id"));
}

// Whole files, as spreadsheet programs save them, through the bridge.
void tst_QuestionImport::previewFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("good");
    const QString table = "دسته بندی;سوال;A;B;C;D;گزینه صحیح;امتیاز\r\n"
                          "کتاب شناسی و فرهنگ مطالعه;نویسندهٔ «بوستان» کیست؟;سعدی;حافظ;مولوی;فردوسی;A;5\r\n";
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF") + table.toUtf8() << 1;
    QTest::newRow("utf-8") << table.toUtf8() << 1;
    const QByteArray windows = "\xCF\xD3\xCA\xE5\x20\xC8\xE4\xCF\xED\x3B\xD3\xE6\xC7\xE1\x3B\x41\x3B\x42\x3B\x43"
                               "\x3B\x44\x3B\x90\xD2\xED\xE4\xE5\x20\xD5\xCD\xED\xCD\x3B\xC7\xE3\xCA\xED\xC7\xD2"
                               "\x0D\x0A"
                               "\x98\xCA\xC7\xC8\x20\xD4\xE4\xC7\xD3\xED\x20\xE6\x20\xDD\xD1\xE5\xE4\x90\x20\xE3"
                               "\xD8\xC7\xE1\xDA\xE5\x3B\xE4\xE6\xED\xD3\xE4\xCF\xE5\x20\xAB\xC8\xE6\xD3\xCA\xC7"
                               "\xE4\xBB\x20\x98\xED\xD3\xCA\xBF\x3B\xD3\xDA\xCF\xED\x3B\xCD\xC7\xDD\xD9\x3B\xE3"
                               "\xE6\xE1\xE6\xED\x3B\xDD\xD1\xCF\xE6\xD3\xED\x3B\x41\x3B\x35\x0D\x0A";
    QTest::newRow("windows-1256, arabic yeh") << windows << 1;
    QTest::newRow("empty file") << QByteArray() << 0;
}

void tst_QuestionImport::previewFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, good);
    DataDir data;
    data.write("table.csv", bytes);
    ApplicationBridge bridge(data.path());
    const QJsonObject preview = bridge.previewQuestionFile(QUrl::fromLocalFile(data.filePath("table.csv")).toString());
    QCOMPARE(preview["good"].toInt(), good);
    if (good)
        QCOMPARE(preview["records"][0][QuestionKeys::category()].toString(), "کتاب شناسی و فرهنگ مطالعه");
    QCOMPARE(data.entries(), QStringList({"table.csv"}));
}

void tst_QuestionImport::addQuestionsAddsGoodNewRecordsAtOnce()
{
    DataDir data;
    data.write("answers.json",
               QJsonDocument(QJsonArray {answered(question("log-1", history, "قدیمی؟"), "f")}).toJson());
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList({question("bank-1", history, "موجود؟")});
    const QJsonObject preview = bridge.previewQuestionText(history + ",اول؟,۱,۲,۳,۴,A,5\n" + history
                                                           + ",دوم؟,۱,۲,۳,۴,B,10\n" + history + ",,۱,۲,۳,۴,B,10");
    QCOMPARE(preview["good"].toInt(), 2);
    QCOMPARE(preview["badRowCount"].toInt(), 1);

    // What comes back from the screen is checked again: a bad record, one
    // already in the bank and one asked before are left out.
    QJsonArray records = preview["records"].toArray();
    records.append(QJsonObject {{QuestionKeys::question(), "ناقص"}});
    records.append(question("", history, "موجود؟"));
    records.append(question("", history, "قدیمی؟"));

    QSignalSpy changed(&bridge, &ApplicationBridge::questionListChanged);
    LogCapture log;
    QCOMPARE(bridge.addQuestions(records), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(log.writesOf("questions.json").size(), 1);

    const QJsonArray bank = data.array("questions.json");
    QCOMPARE(bank, bridge.questionList());
    QCOMPARE(questionsOf(bank), QStringList({"موجود؟", "اول؟", "دوم؟"}));
    const QRegularExpression version7("^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    for (qsizetype i = 1; i < bank.size(); ++i) {
        const QJsonObject record = bank.at(i).toObject();
        QCOMPARE(record.keys().size(), 9);
        QVERIFY2(version7.match(record["_id"].toString()).hasMatch(), qPrintable(record["_id"].toString()));
        QCOMPARE(record[QuestionKeys::points()], QJsonValue(i == 1 ? 5 : 10));
    }
    QVERIFY(bank.at(1)["_id"] != bank.at(2)["_id"]);

    // Importing the same rows again adds nothing and writes nothing.
    log.clear();
    QCOMPARE(bridge.addQuestions(preview["records"].toArray()), 0);
    QCOMPARE(log.writesOf("questions.json").size(), 0);
}

void tst_QuestionImport::saveAndRemoveQuestion()
{
    DataDir data;
    ApplicationBridge bridge(data.path());
    QJsonObject kept = question("q-old", history, "کهنه؟");
    kept.insert("source", "book");
    bridge.setQuestionList({kept});
    QSignalSpy changed(&bridge, &ApplicationBridge::questionListChanged);

    QJsonObject input {{QuestionKeys::category(), "کتاب\u200Cشناسی و فرهنگ مطالعه"},
                       {QuestionKeys::question(), "  نويسنده؟ "},
                       {"A", "۱"},
                       {"B", "۲"},
                       {"C", "۳"},
                       {"D", "۴"},
                       {QuestionKeys::answer(), "C"},
                       {QuestionKeys::points(), "20"}};
    const QJsonObject added = bridge.saveQuestion(input);
    QVERIFY(added["valid"].toBool());
    const QJsonObject record = added["record"].toObject();
    QCOMPARE(record.keys().size(), 9);
    QCOMPARE(record[QuestionKeys::category()].toString(), "کتاب شناسی و فرهنگ مطالعه");
    QCOMPARE(record[QuestionKeys::question()].toString(), "نویسنده؟");
    QCOMPARE(data.array("questions.json"), QJsonArray({kept, record}));

    // Editing replaces the question's fields and keeps its other keys.
    input = question("q-old", sport, "تازه؟");
    input.insert(QuestionKeys::points(), "۳۰");
    QVERIFY(bridge.saveQuestion(input)["valid"].toBool());
    QJsonObject edited = question("q-old", sport, "تازه؟");
    edited.insert(QuestionKeys::points(), 30);
    edited.insert("source", "book");
    QCOMPARE(bridge.questionList().at(0).toObject(), edited);

    // An invalid question changes nothing.
    input.insert("A", "");
    const QJsonObject refused = bridge.saveQuestion(input);
    QVERIFY(!refused["valid"].toBool());
    QCOMPARE(refused["errors"][0]["field"].toString(), "A");
    QCOMPARE(bridge.questionList().at(0).toObject(), edited);

    QVERIFY(bridge.removeQuestion("q-old"));
    QVERIFY(!bridge.removeQuestion("q-old"));
    QCOMPARE(data.array("questions.json"), QJsonArray({record}));
    QCOMPARE(changed.count(), 3);
}

void tst_QuestionImport::exportReadsBackAsImported()
{
    DataDir data;
    ApplicationBridge bridge(data.path());
    QJsonObject tricky = question("q2", "ایران شناسی و هویت ملی", "دو خط،\n\"نقل\" و ویرگول, و ; ؟");
    tricky.insert("A", " فاصله ");
    bridge.setQuestionList({question("q1", history, "یک؟"), tricky});
    const QString file = QUrl::fromLocalFile(data.filePath("bank.csv")).toString();
    QVERIFY(bridge.exportQuestions(file));

    const QByteArray bytes = data.read("bank.csv");
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains("\r\n"));
    QVERIFY(QString::fromUtf8(bytes).contains("ایران\u200Cشناسی و هویت ملی"));

    // Read back into an empty bank the export gives the same questions.
    const QuestionBank::ImportPreview preview = QuestionBank::previewImport(QuestionTable::decode(bytes), {}, {});
    QVERIFY(preview.badRows.isEmpty());
    QCOMPARE(preview.records.size(), 2);
    QJsonObject expected = tricky;
    expected.remove("_id");
    expected.insert("A", "فاصله");
    QCOMPARE(preview.records.at(1).toObject(), expected);

    QVERIFY(!bridge.exportQuestions(QUrl::fromLocalFile(data.filePath("missing/bank.csv")).toString()));
}

void tst_QuestionImport::templateHasTwoGoodRows()
{
    QFile file(QStringLiteral(TEMPLATE_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QuestionBank::ImportPreview preview = QuestionBank::previewImport(QuestionTable::decode(bytes), {}, {});
    QCOMPARE(preview.records.size(), 2);
    QVERIFY(preview.badRows.isEmpty());
}

void tst_QuestionImport::askedQuestions_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("ids");
    // In the order of each question's latest answer.
    QTest::newRow("whole bank") << "" << QStringList({"s1", "h1", "h2"});
    QTest::newRow("history") << history << QStringList({"h1", "h2"});
    QTest::newRow("history, other spelling") << QString(history).replace(" ", "  ") << QStringList({"h1", "h2"});
    QTest::newRow("sport") << sport << QStringList({"s1"});
    QTest::newRow("no such category") << "آشپزی" << QStringList();
}

void tst_QuestionImport::askedQuestions()
{
    QFETCH(QString, category);
    QFETCH(QStringList, ids);
    // h1 was asked twice (brought back in between); b1 is still in the bank,
    // and so is a copy of b2's question under another id; one entry has no id.
    const QJsonArray bank {question("b1", history, "در بانک؟"), question("b2-copy", history, "دوباره؟")};
    const QJsonArray log {answered(question("h1", history, "قدیم؟"), "f1"),
                          answered(question("s1", sport, "ورزش؟"), "f1"),
                          answered(question("b1", history, "در بانک؟"), "f1"),
                          answered(question("b2", history, "دوباره؟"), "f1"),
                          answered(question("", history, "بی\u200Cشناسه؟"), "f1"),
                          answered(question("h1", history, "قدیم، ویرایش\u200Cشده؟"), "f2"),
                          answered(question("h2", history, "تازه؟"), "f2")};
    const QJsonArray asked = QuestionBank::askedQuestions(bank, log, category);
    QCOMPARE(idsOf(asked), ids);
    for (const QJsonValue record : asked) {
        QCOMPARE(record.toObject().keys().size(), 9);
        if (record["_id"] == "h1")
            QCOMPARE(record[QuestionKeys::question()].toString(), "قدیم، ویرایش\u200Cشده؟");
    }
}

void tst_QuestionImport::replayKeepsTheLog()
{
    DataDir data;
    const QJsonArray log {answered(question("h1", history, "یک؟"), "f"), answered(question("s1", sport, "دو؟"), "f")};
    data.write("answers.json", QJsonDocument(log).toJson());
    const QByteArray logBytes = data.read("answers.json");
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList({question("h2", history, "سه؟")});

    QCOMPARE(bridge.countAskedQuestions(history), 1);
    QCOMPARE(bridge.questionCategories().at(7)["asked"].toInt(), 1);
    QCOMPARE(bridge.questionCategories().at(7)["left"].toInt(), 1);
    QCOMPARE(bridge.replayAskedQuestions(history), 1);
    QCOMPARE(idsOf(bridge.questionList()), QStringList({"h2", "h1"}));
    QCOMPARE(bridge.replayAskedQuestions(history), 0);
    QCOMPARE(bridge.replayAskedQuestions(""), 1);
    QCOMPARE(bridge.replayAskedQuestions(""), 0);
    QCOMPARE(idsOf(data.array("questions.json")), QStringList({"h2", "h1", "s1"}));
    QCOMPARE(data.array("questions.json").at(1).toObject(), question("h1", history, "یک؟"));
    QCOMPARE(data.read("answers.json"), logBytes);
    QCOMPARE(bridge.countQuestionCategory(history), 2);
}

void tst_QuestionImport::newBundledQuestions()
{
    // The fixture bundled bank holds in-bank, in-log, new-1 and new-2.
    DataDir data;
    data.write("answers.json", QJsonDocument(QJsonArray {answered(question("in-log", history, "؟"), "f")}).toJson());
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList({question("in-bank", history, "ویرایش شده؟")});

    QCOMPARE(bridge.countNewBundledQuestions(), 2);
    QCOMPARE(bridge.addNewBundledQuestions(), 2);
    QCOMPARE(idsOf(data.array("questions.json")), QStringList({"in-bank", "new-1", "new-2"}));
    QCOMPARE(bridge.questionList().at(0)[QuestionKeys::question()].toString(), "ویرایش شده؟");
    QCOMPARE(bridge.countNewBundledQuestions(), 0);
    QCOMPARE(bridge.addNewBundledQuestions(), 0);

    const QJsonArray bundled {question("x", sport, "؟"), question("x", sport, "؟"), question("", sport, "؟"),
                              QJsonValue(3)};
    QCOMPARE(idsOf(QuestionBank::newBundledQuestions({}, {}, bundled)), QStringList({"x"}));
}

QTEST_GUILESS_MAIN(tst_QuestionImport)
#include "tst_questionimport.moc"
