import QtQuick
import QtTest

GameTestCase {
    id: testCase

    name: "Settings"

    readonly property string missingInput: "اطلاعات لازم وارد نشده است"
    readonly property var families: [
        { "_id": "f-blue", "name": "احمدی", "color": "#3366cc", "group": "g-a", "score": 12 },
        { "_id": "f-markup", "name": "<b>x</b>", "color": "#ffcc00", "group": "g-a", "score": 4 },
        { "_id": "f-free", "name": "محمدی", "color": "#00796b", "group": "", "score": 0 }
    ]
    readonly property var groups: [
        { "_id": "g-a", "name": "گروه الف" },
        { "_id": "g-b", "name": "<i>ب</i>" }
    ]

    SignalSpy {
        id: soundSpy

        signalName: "soundPlayed"
    }

    function init() {
        startGame({ "families": families, "groups": groups })
        soundSpy.target = game
        goTo("Settings")
        soundSpy.clear()
    }

    function stored(fileName, recordId) {
        return TestData.readArray(fileName).find(record => record._id === recordId)
    }

    function showTab(tab) {
        mouseClick(find(tab === "Groups" ? "groupsTab" : "familiesTab"))
        tryVerify(() => {
            const loader = find("settingsLoader")
            return loader.status === Loader.Ready && String(loader.source).indexOf(tab === "Groups" ? "SettingsGroup" : "SettingsFamily") >= 0
        })
        // The group rows get their family discs a frame after the rows.
        if (tab === "Groups")
            tryCompare(find("settingsGroups"), "complete", true)
    }

    // The tabs make their dialogs when first opened: found after the click.
    function openDialog(objectName, opener) {
        mouseClick(typeof opener === "string" ? find(opener) : opener)
        const dialog = find(objectName)
        verify(dialog, "no " + objectName + " after clicking " + opener)
        tryCompare(dialog, "opened", true)
        return dialog
    }

    // Closing runs an exit transition; the next opening must wait for it.
    function closeDialog(dialog, button) {
        mouseClick(find(dialog.objectName + "_" + button))
        tryCompare(dialog, "visible", false)
    }

    function listRows(listName, prefix) {
        const list = find(listName)
        const ids = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            ids.push(list.itemAtIndex(i).objectName.replace(prefix, ""))
        }
        return ids
    }

    // Rows of the membership dialog: a popup's list is searched from the list itself.
    function choice(familyId) {
        const item = findChild(find("memberChoiceList"), "memberChoice_" + familyId)
        verify(item, "no choice for " + familyId)
        return item
    }

    function memberNames(groupId) {
        const strip = find("settingsMemberStrip_" + groupId)
        const names = []
        for (let i = 0; i < strip.count; ++i)
            names.push(strip.model.get(i).name)
        return names
    }

    // --- families ---

    function test_familyInputRequired_data() {
        return [
            { tag: "empty name", name: "", score: "0" },
            { tag: "score emptied", name: "تازه", score: "" },
            { tag: "letters in the score", name: "تازه", score: "12a" },
            { tag: "thousands separator", name: "تازه", score: "1,000" },
            { tag: "Persian thousands separator", name: "تازه", score: "۱٬۰۰۰" },
            { tag: "more digits than fit", name: "تازه", score: "99999999999" },
            { tag: "decimal", name: "تازه", score: "2.5" }
        ]
    }

    function test_familyInputRequired(data) {
        const dialog = openDialog("familyDialog", "addFamilyButton")
        dialog.name = data.name
        dialog.score = data.score
        const before = TestData.readArray("families.json")
        mouseClick(find("familyDialog_submit"))
        waitForToast(missingInput, "error")
        verify(dialog.opened)
        compare(dialog.name, data.name)
        compare(dialog.score, data.score)
        compare(TestData.readArray("families.json"), before)
        compare(find("familyList").count, families.length)
    }

    // A pasted name of any length is cut at the dialog's limit.
    function test_namesAreLimited_data() {
        return [
            { tag: "family", dialog: "familyDialog", opener: "addFamilyButton", field: "familyNameField" },
            { tag: "group", dialog: "groupDialog", opener: "addGroupButton", field: "groupNameField", tab: "Groups" }
        ]
    }

    function test_namesAreLimited(data) {
        if (data.tab)
            showTab(data.tab)
        const dialog = openDialog(data.dialog, data.opener)
        const field = find(data.field)
        field.text = "ن".repeat(100000)
        compare(field.text.length, 60)
        closeDialog(dialog, "cancel")
    }

    function test_addFamily_data() {
        return [
            { tag: "default score", typed: "", score: 0 },
            { tag: "typed score", typed: "25", score: 25 },
            { tag: "Persian digits", text: "۲۵", score: 25 }
        ]
    }

    function test_addFamily(data) {
        const dialog = openDialog("familyDialog", "addFamilyButton")
        compare(find("familyDialog_title").text, "افزودن خانواده")
        const nameField = find("familyNameField")
        nameField.text = "خانواده تازه"
        const scoreField = find("familyScoreField")
        if (data.typed !== undefined && data.typed !== "") {
            scoreField.forceActiveFocus()
            scoreField.selectAll()
            keyClick(Qt.Key_Delete)
            for (const digit of data.typed)
                keyClick(digit)
        } else if (data.text !== undefined) {
            scoreField.text = data.text
        }
        mouseClick(find("familyDialog_submit"))
        waitForToast("خانواده با موفقیت افزوده شد", "success")
        tryCompare(dialog, "visible", false)

        const record = TestData.readArray("families.json")[0]
        compare(record.name, "خانواده تازه")
        compare(record.score, data.score)
        compare(record.group, "")
        compare(record.color, "#808080")
        compare(listRows("familyList", "familyRow_")[0], record._id)
        compare(find("familyName_" + record._id).text, "خانواده تازه")
        compare(find("familyScore_" + record._id).text, String(data.score))
    }

    function test_editKeepsGroupAndColour() {
        const dialog = openDialog("familyDialog", "familyName_f-blue")
        compare(find("familyDialog_title").text, "ویرایش خانواده")
        compare(dialog.name, "احمدی")
        compare(dialog.score, "12")
        find("familyNameField").text = "احمدی‌ها"
        mouseClick(find("familyDialog_submit"))
        waitForToast("خانواده \"احمدی‌ها\" با موفقیت ویرایش شد", "success")
        compare(stored("families.json", "f-blue"),
                { "_id": "f-blue", "name": "احمدی‌ها", "color": "#3366cc", "group": "g-a", "score": 12 })
        compare(find("familyName_f-blue").text, "احمدی‌ها")
        compare(find("familyList").count, families.length)
    }

    // A colour goes to the data file as text and must come back to the
    // sliders as it was set.
    function test_colourRoundTrip_data() {
        return [
            { tag: "blue-ish", channels: [0.13, 0.57, 0.91] },
            { tag: "extremes", channels: [0, 1, 0] },
            { tag: "dark", channels: [0.02, 0.05, 0.3] },
            { tag: "random from the circle", channels: null }
        ]
    }

    function test_colourRoundTrip(data) {
        const dialog = openDialog("familyDialog", "addFamilyButton")
        find("familyNameField").text = "رنگی"
        if (data.channels) {
            find("redSlider").value = data.channels[0]
            find("greenSlider").value = data.channels[1]
            find("blueSlider").value = data.channels[2]
        } else {
            mouseClick(find("familyColorCircle"))
        }
        const channels = [find("redSlider").value, find("greenSlider").value, find("blueSlider").value]
        mouseClick(find("familyDialog_submit"))
        tryCompare(dialog, "visible", false)

        const family = Bridge.familyList[0]
        verify(/^#[0-9a-f]{6}$/.test(family.color), family.color)
        const toByte = channel => Math.round(channel * 255)
        const luminance = (0.299 * toByte(channels[0]) + 0.587 * toByte(channels[1]) + 0.114 * toByte(channels[2])) / 255
        compare(game.getTextColor(family.color), luminance > 0.5 ? "#000000" : "#ffffff")

        openDialog("familyDialog", "familyName_" + family._id)
        fuzzyCompare(find("redSlider").value, channels[0], 0.01)
        fuzzyCompare(find("greenSlider").value, channels[1], 0.01)
        fuzzyCompare(find("blueSlider").value, channels[2], 0.01)
        fuzzyCompare(find("familyColorCircle").color.r, channels[0], 0.01)
    }

    function test_randomColourChangesEachClick() {
        openDialog("familyDialog", "addFamilyButton")
        const seen = []
        for (let i = 0; i < 3; ++i) {
            mouseClick(find("familyColorCircle"))
            seen.push(String(find("familyColorCircle").color))
        }
        compare(soundSpy.count, 4)
        verify(seen[0] !== seen[1] && seen[1] !== seen[2], JSON.stringify(seen))
    }

    function test_closingResetsTheDialog_data() {
        return [
            { tag: "cancel", close: dialog => mouseClick(find("familyDialog_cancel")) },
            { tag: "escape", close: dialog => keyClick(Qt.Key_Escape) }
        ]
    }

    function test_closingResetsTheDialog(data) {
        const dialog = openDialog("familyDialog", "familyName_f-blue")
        data.close(dialog)
        tryCompare(dialog, "visible", false)
        compare(stored("families.json", "f-blue").name, "احمدی")
        openDialog("familyDialog", "addFamilyButton")
        compare(find("familyDialog_title").text, "افزودن خانواده")
        compare(dialog.name, "")
        compare(dialog.score, "0")
        compare([dialog.colorReal1, dialog.colorReal2, dialog.colorReal3], [0.5, 0.5, 0.5])
        compare(dialog.group, "")
    }

    function test_deleteFamily() {
        const dialog = openDialog("familyRemoveDialog", "familyDelete_f-markup")
        compare(find("familyRemoveDialog_question").text, "آیا از حذف \"<b>x</b>\" اطمینان دارید؟")
        mouseClick(find("familyRemoveDialog_submit"))
        waitForToast("خانواده با موفقیت حذف شد", "success")
        tryCompare(dialog, "visible", false)
        compare(stored("families.json", "f-markup"), undefined)
        compare(listRows("familyList", "familyRow_"), ["f-blue", "f-free"])
        showTab("Groups")
        compare(memberNames("g-a"), ["احمدی"])
    }

    function test_tabsReloadTheFamilies() {
        Bridge.addNewFamily({ "name": "از بیرون", "color": "#000000", "score": 1 })
        compare(find("familyList").count, families.length)
        showTab("Groups")
        compare(find("settingsTabs").currentIndex, 1)
        showTab("Families")
        compare(find("settingsTabs").currentIndex, 0)
        compare(find("familyList").count, families.length + 1)
        compare(soundSpy.count, 2)
    }

    // --- groups ---

    function test_addGroup_data() {
        return [
            { tag: "empty name refused", name: "", toast: missingInput, type: "error", added: false },
            { tag: "named", name: "گروه تازه", toast: "گروه با موفقیت افزوده شد", type: "success", added: true }
        ]
    }

    function test_addGroup(data) {
        showTab("Groups")
        const dialog = openDialog("groupDialog", "addGroupButton")
        compare(find("groupDialog_title").text, "افزودن گروه")
        find("groupNameField").text = data.name
        mouseClick(find("groupDialog_submit"))
        waitForToast(data.toast, data.type)
        const saved = TestData.readArray("groups.json")
        compare(saved.length, groups.length + (data.added ? 1 : 0))
        if (!data.added) {
            verify(dialog.opened)
            return
        }
        tryCompare(dialog, "visible", false)
        compare(saved[0].name, data.name)
        compare(listRows("settingsGroupList", "settingsGroupRow_")[0], saved[0]._id)
        compare(find("settingsMemberStrip_" + saved[0]._id).count, 0)
        verify(find("addMemberTile_" + saved[0]._id))
    }

    function test_renameKeepsMembers() {
        showTab("Groups")
        const dialog = openDialog("groupDialog", "groupEdit_g-a")
        compare(find("groupDialog_title").text, "ویرایش گروه")
        compare(dialog.name, "گروه الف")
        find("groupNameField").text = "گروه نو"
        mouseClick(find("groupDialog_submit"))
        waitForToast("گروه \"گروه نو\" با موفقیت ویرایش شد", "success")
        compare(stored("groups.json", "g-a"), { "_id": "g-a", "name": "گروه نو" })
        compare(find("settingsGroupName_g-a").text, "گروه نو")
        compare(memberNames("g-a"), ["احمدی", "<b>x</b>"])
    }

    function test_deleteGroup() {
        showTab("Groups")
        const dialog = openDialog("groupRemoveDialog", "groupDelete_g-a")
        compare(find("groupRemoveDialog_question").text, "آیا از حذف \"گروه الف\" اطمینان دارید؟")
        mouseClick(find("groupRemoveDialog_submit"))
        waitForToast("گروه با موفقیت حذف شد", "success")
        tryCompare(dialog, "visible", false)
        compare(stored("groups.json", "g-a"), undefined)
        compare(listRows("settingsGroupList", "settingsGroupRow_"), ["g-b"])
        compare(memberNames("g-b"), [])

        // Former members belong to no listed group and may join another.
        openDialog("memberDialog", "addMemberTile_g-b")
        const icon = findChild(choice("f-blue"), "memberChoiceIcon")
        compare(icon.materialIcon, "mdi-plus")
        compare(icon.materialIconColor, "black")
    }

    // The rows get their families a few rows per frame after the tab is
    // drawn: every row ends up with its own, in view, below it, and those
    // made only when scrolled to after the tab is complete.
    function test_everyGroupRowGetsItsFamilies() {
        const manyGroups = []
        const manyFamilies = []
        for (let g = 0; g < 30; ++g) {
            manyGroups.push({ "_id": "g" + g, "name": "گروه " + g })
            for (let f = 0; f <= g % 3; ++f)
                manyFamilies.push({ "_id": "f" + g + "-" + f, "name": "خانواده " + g + " " + f, "color": "#3366cc",
                                    "group": "g" + g, "score": 0 })
        }
        Bridge.familyList = manyFamilies
        Bridge.groups = manyGroups
        showTab("Groups")
        const list = find("settingsGroupList")
        compare(list.count, manyGroups.length)
        for (let g = 0; g < manyGroups.length; ++g) {
            list.positionViewAtIndex(g, ListView.Contain)
            const strip = find("settingsMemberStrip_g" + g)
            verify(strip && strip.visible, "group " + g + " shows no families")
            compare(strip.count, g % 3 + 1, "group " + g)
            compare(findChild(strip, "familyName").text, "خانواده " + g + " 0")
        }
    }

    function test_membershipDialogMarksMembers() {
        showTab("Groups")
        openDialog("memberDialog", "addMemberTile_g-a")
        compare(find("memberDialog_title").text, "افزودن اعضا گروه الف")
        compare(find("memberChoiceList").count, families.length)
        const expected = { "f-blue": ["mdi-close", "red"], "f-markup": ["mdi-close", "red"], "f-free": ["mdi-plus", "black"] }
        for (const familyId in expected) {
            const icon = findChild(choice(familyId), "memberChoiceIcon")
            compare([icon.materialIcon, icon.materialIconColor], expected[familyId], familyId)
        }
    }

    function test_membership_data() {
        return [
            { tag: "moves from A to B", group: "g-b", groupName: "<i>ب</i>", family: "f-blue", familyName: "احمدی",
              action: "با موفقیت به گروه", verb: "افزوده شد", after: { "g-a": ["<b>x</b>"], "g-b": ["احمدی"] }, stored: "g-b" },
            { tag: "joins from no group", group: "g-a", groupName: "گروه الف", family: "f-free", familyName: "محمدی",
              action: "با موفقیت به گروه", verb: "افزوده شد", after: { "g-a": ["احمدی", "<b>x</b>", "محمدی"], "g-b": [] }, stored: "g-a" },
            { tag: "leaves its group", group: "g-a", groupName: "گروه الف", family: "f-markup", familyName: "<b>x</b>",
              action: "با موفقیت از گروه", verb: "حذف شد", after: { "g-a": ["احمدی"], "g-b": [] }, stored: "" }
        ]
    }

    function test_membership(data) {
        showTab("Groups")
        const dialog = openDialog("memberDialog", "addMemberTile_" + data.group)
        soundSpy.clear()
        mouseClick(choice(data.family))
        waitForToast("خانواده \"" + data.familyName + "\" " + data.action + " \"" + data.groupName + "\" " + data.verb, "success")
        // The dialog stays open for the next change.
        verify(dialog.opened)
        compare(soundSpy.count, 1)
        compare(stored("families.json", data.family).group, data.stored)
        for (const groupId in data.after)
            compare(memberNames(groupId), data.after[groupId], groupId)
        compare(findChild(choice(data.family), "memberChoiceGroup").text,
                data.stored === data.group ? "عضو همین گروه" : "بدون گروه")
    }

    // A group of several families is filled in one go, each family showing
    // where it is now.
    function test_membershipSeveralChanges() {
        showTab("Groups")
        const dialog = openDialog("memberDialog", "addMemberTile_g-b")
        const where = familyId => findChild(choice(familyId), "memberChoiceGroup").text
        compare(where("f-blue"), "در گروه «گروه الف»")
        compare(where("f-free"), "بدون گروه")
        mouseClick(choice("f-blue"))
        mouseClick(choice("f-free"))
        mouseClick(choice("f-markup"))
        verify(dialog.opened)
        compare(memberNames("g-b"), ["احمدی", "<b>x</b>", "محمدی"])
        compare(memberNames("g-a"), [])
        compare(where("f-free"), "عضو همین گروه")
        // From the keyboard: the first row is taken out again with Space.
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Space)
        compare(memberNames("g-b").length, 2)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
    }

    function test_membershipOfAVanishedFamily() {
        showTab("Groups")
        const dialog = openDialog("memberDialog", "addMemberTile_g-b")
        Bridge.removeFamily("f-blue")
        ignoreWarning("Family not found in 'addGroupMembers'")
        mouseClick(choice("f-blue"))
        waitForToast("خطایی رخ داده است", "error")
        verify(dialog.opened)
        compare(memberNames("g-a"), ["<b>x</b>"])
    }

    // Names are data and shown as typed, never as markup.
    function verifyPlainText(label, expected) {
        compare(label.textFormat, Text.PlainText, label.objectName)
        verify(label.text.indexOf(expected) >= 0, label.objectName + ": " + label.text)
    }

    function test_namesArePlainText() {
        verifyPlainText(find("familyName_f-markup"), "<b>x</b>")
        openDialog("familyRemoveDialog", "familyDelete_f-markup")
        verifyPlainText(find("familyRemoveDialog_question"), "<b>x</b>")
        closeDialog(find("familyRemoveDialog"), "cancel")

        showTab("Groups")
        verifyPlainText(find("settingsGroupName_g-b"), "<i>ب</i>")
        compare(memberNames("g-a"), ["احمدی", "<b>x</b>"])
        openDialog("groupRemoveDialog", "groupDelete_g-b")
        verifyPlainText(find("groupRemoveDialog_question"), "<i>ب</i>")
        closeDialog(find("groupRemoveDialog"), "cancel")
        openDialog("memberDialog", "addMemberTile_g-b")
        verifyPlainText(find("memberDialog_title"), "<i>ب</i>")
        verifyPlainText(findChild(choice("f-markup"), "memberChoiceName"), "<b>x</b>")
    }
}
