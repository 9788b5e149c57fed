import QtQuick
import QtTest

// Names, questions and options are typed by hosts or come from a hand-edited
// bank; whatever looks like markup in them must be shown as the characters it
// is, never rendered, followed or fetched. Every screen that shows such data is
// opened over records full of markup, and every text item in the window is
// checked.
GameTestCase {
    id: testCase

    name: "Markup"

    // A file that does not exist: rich text would try to load it and warn.
    readonly property string probe: "file:///nonexistent-markup-probe/probe.png"
    readonly property var families: [
        family("f1", "یک", 40),
        family("f2", "دو", 30),
        family("f3", "سه", 20),
        family("f4", "چهار", 10),
        family("f5", "پنج", 0)
    ]
    readonly property var group: ({ "_id": "g-m", "name": markup("گروه") })
    readonly property string bankCategory: "تاریخ ایران و جهان"
    readonly property var question: ({
        "_id": "q-m", "دسته بندی": markup("دسته"), "سوال": markup("سوال"),
        "A": markup("الف"), "B": markup("ب"), "C": markup("ج"), "D": markup("د"),
        "گزینه صحیح": "A", "امتیاز": 5
    })

    function markup(label) {
        return "<b>" + label + "</b> <img src=\"" + probe + "\"> <a href=\"https://example.invalid/\">پیوند</a>"
               + " &amp; &lt;i&gt; <font color=\"red\">x</font>"
    }

    function family(id, label, score) {
        return { "_id": id, "name": markup(label), "color": "#3366cc", "group": "g-m", "score": score }
    }

    function names(from, to) {
        return families.slice(from, to).map(f => f.name)
    }

    function removeQuestion(name) {
        return "آیا از حذف \"" + name + "\" اطمینان دارید؟"
    }

    // The settings' dialogs are made when first opened: found after the click.
    function openDialog(objectName, opener) {
        mouseClick(find(opener))
        tryCompare(find(objectName), "opened", true)
    }

    // Every item below, popups included (they live in the window's overlay).
    function allItems(item, found) {
        found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            allItems(item.children[i], found)
        return found
    }

    function textItems() {
        return allItems(game.contentItem.parent, []).filter(item => item.textFormat !== undefined
                                                                   && typeof item.text === "string")
    }

    function init() {
        failOnWarning(/markup-probe/)
        startGame({ "families": families, "groups": [group], "questions": [
            { "_id": "q-bank", "دسته بندی": bankCategory, "سوال": markup("بانک"), "A": "1", "B": "2",
              "C": "3", "D": "4", "گزینه صحیح": "A", "امتیاز": 5 }
        ] })
        Bridge.selectedQuestion = {}
    }

    function test_shownLiterally_data() {
        return [
            { tag: "group selection", open: () => goTo("SelectGroup"),
              shown: [group.name].concat(names(0, 5)) },
            { tag: "score bar and category tiles",
              open: () => { Bridge.selectedGroup = group._id; goTo("SelectCategory") },
              shown: names(0, 5).concat([bankCategory + "(1)"]) },
            { tag: "question", open: () => { Bridge.selectedQuestion = question; goTo("Question") },
              shown: ["دسته بندی", "سوال", "A", "B", "C", "D"].map(key => question[key]) },
            { tag: "leaderboard", open: () => goTo("Leaderboard"),
              shown: families.slice(0, 3).map(f => f.name + "\n(" + f.score + ")").concat(names(3, 5)) },
            { tag: "pantomime and its toast",
              open: () => { Bridge.selectedGroup = group._id; goTo("Pantomime"); mouseClick(find("submitPoints")) },
              shown: [families[0].name,
                      "\"10\" امتیاز با موفقیت به خانواده \"" + families[0].name + "\" تعلق گرفت"] },
            { tag: "settings: families and removal",
              open: () => { goTo("Settings"); openDialog("familyRemoveDialog", "familyDelete_f2") },
              shown: names(0, 5).concat([removeQuestion(families[1].name)]) },
            { tag: "settings: groups and membership",
              open: () => {
                  goTo("Settings")
                  mouseClick(find("groupsTab"))
                  tryCompare(find("settingsGroups"), "complete", true)
                  openDialog("memberDialog", "addMemberTile_g-m")
              },
              shown: names(0, 5).concat([group.name, "افزودن اعضا " + group.name]) },
            { tag: "settings: group removal",
              open: () => {
                  goTo("Settings")
                  mouseClick(find("groupsTab"))
                  tryCompare(find("settingsGroups"), "complete", true)
                  openDialog("groupRemoveDialog", "groupDelete_g-m")
              },
              shown: [removeQuestion(group.name)] }
        ]
    }

    function test_shownLiterally(data) {
        data.open()
        for (const text of data.shown) {
            tryVerify(() => textItems().some(item => item.text === text && item.visible), 3000,
                      "not shown as it is: " + text)
        }
        // Anything that looks like markup, wherever it is, is plain text.
        let marked = 0
        for (const item of textItems()) {
            if (/<[a-z]|&amp;/i.test(item.text)) {
                ++marked
                compare(item.textFormat, Text.PlainText, "rendered as markup: " + item.text)
            }
        }
        verify(marked >= data.shown.filter(text => /<[a-z]|&amp;/i.test(text)).length)
        // Nothing on screen loads a picture named in the data.
        for (const item of allItems(game.contentItem.parent, [])) {
            if (item.sourceSize !== undefined && item.source !== undefined)
                verify(String(item.source).indexOf("markup-probe") < 0, "fetched: " + item.source)
        }
    }
}
