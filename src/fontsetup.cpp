#include "fontsetup.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace {

struct TextFace
{
    const char *licensedFile; // the face the documents are designed for
    const char *freeFile; // the free stand-in of the same weight, if there is one
};

// In the order the faces are registered; the free face lacks the two heaviest weights.
constexpr TextFace textFaces[] = {
        {"IRANSansXFaNum-Black.ttf", "Vazirmatn-FD-Black.ttf"},
        {"IRANSansXFaNum-Bold.ttf", "Vazirmatn-FD-Bold.ttf"},
        {"IRANSansXFaNum-DemiBold.ttf", "Vazirmatn-FD-SemiBold.ttf"},
        {"IRANSansXFaNum-ExtraBlack.ttf", nullptr},
        {"IRANSansXFaNum-ExtraBold.ttf", "Vazirmatn-FD-ExtraBold.ttf"},
        {"IRANSansXFaNum-Heavy.ttf", nullptr},
        {"IRANSansXFaNum-Light.ttf", "Vazirmatn-FD-Light.ttf"},
        {"IRANSansXFaNum-Medium.ttf", "Vazirmatn-FD-Medium.ttf"},
        {"IRANSansXFaNum-Regular.ttf", "Vazirmatn-FD-Regular.ttf"},
        {"IRANSansXFaNum-Thin.ttf", "Vazirmatn-FD-Thin.ttf"},
        {"IRANSansXFaNum-UltraLight.ttf", "Vazirmatn-FD-ExtraLight.ttf"},
};

const QString fontFolder = QStringLiteral(":/resources/Fonts/");

bool addFont(const char *file)
{
    return QFontDatabase::addApplicationFont(fontFolder + QLatin1String(file)) != -1;
}

} // namespace

void registerApplicationFonts()
{
    addFont("materialdesignicons-webfont.ttf");

    // Only one of the two sets is embedded; a face that is missing is skipped.
    bool licensed = false;
    for (const TextFace &face : textFaces) {
        if (addFont(face.licensedFile))
            licensed = true;
        else if (face.freeFile)
            addFont(face.freeFile);
    }

    if (!licensed) {
        QFont::insertSubstitution(QStringLiteral("IRANSansXFaNum"), QStringLiteral("Vazirmatn FD"));
        QFont::insertSubstitution(QStringLiteral("IRANSansXFaNum DemiBold"), QStringLiteral("Vazirmatn FD SemiBold"));
    }
}
