import QtQuick
import QtTest
import "qrc:/qml/General/"
import "qrc:/resources/JSFiles/Icon.js" as MaterialIcons
import "qrc:/resources/JSFiles/IconLookup.js" as IconLookup

TestCase {
    id: testCase

    name: "Icons"
    when: windowShown

    Component {
        id: iconComponent

        Icon {}
    }

    Component {
        id: buttonComponent

        IconButton {}
    }

    // The glyph label inside an icon or icon button.
    function glyphOf(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.colorAnimation !== undefined)
                return child
            const found = glyphOf(child)
            if (found)
                return found
        }
        return null
    }

    function codePoint(name) {
        return MaterialIcons.icons[name].codePointAt(0)
    }

    function test_table() {
        const names = Object.keys(MaterialIcons.icons)
        compare(names.length, 6797)
        compare(MaterialIcons.version, "6.7.96")
        const sorted = names.slice().sort()
        compare(names, sorted, "keys are in alphabetical order")
        const seen = {}
        for (const name of names) {
            const point = codePoint(name)
            verify(!seen[point], name + " shares its code point with " + seen[point])
            seen[point] = name
            verify(name === "mdi-blank" || (point >= 0xF0001 && point <= 0xF1AF0), name)
        }
    }

    // The icons read the lookup made from the table at build time: it must
    // hold exactly the table's entries.
    function test_lookupMatchesTable() {
        compare(IconLookup.version, MaterialIcons.version)
        const names = Object.keys(MaterialIcons.icons)
        for (const name of names)
            compare(IconLookup.glyph(name), MaterialIcons.icons[name], name)
        for (const name of ["", "mdi-", "home", "mdi-home ", "mdi-hom", "ome", "mdi-home\tx", "constructor",
                            "__proto__", "toString", "\n", "\t"])
            compare(IconLookup.glyph(name), "", JSON.stringify(name))
        compare(IconLookup.glyph(undefined), "")
        compare(IconLookup.glyph(null), "")
        compare(IconLookup.glyph("mdi-home"), MaterialIcons.icons["mdi-home"], "a name found again")
    }

    Component {
        id: fittingTextComponent

        // How the glyph size used to be chosen: the text fits itself to its box.
        Text {
            text: MaterialIcons.icons["mdi-home"]
            font.family: "Material Design Icons"
            font.pointSize: 360
            fontSizeMode: Text.Fit
            minimumPointSize: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // The computed glyph size is the one fitting the text would choose, for
    // the boxes the screens use and a sweep of others.
    function test_glyphSizeMatchesFitting_data() {
        const rows = [
            { tag: "icon 48 at 0.5", boxes: [[24, 24]] },
            { tag: "icon button 48 at 0.4", boxes: [[19.2, 19.2]] },
            { tag: "wide and tall", boxes: [[80, 19.2], [19.2, 80], [3.3, 40], [40, 2.6]] },
            { tag: "tiny", boxes: [[0.5, 0.5], [1, 1], [1.5, 2.2]] }
        ]
        const sweep = []
        for (let side = 2; side <= 130; side += 1.3)
            sweep.push([side, side], [side, side * 0.83], [side * 0.91, side])
        rows.push({ tag: "sweep", boxes: sweep })
        return rows
    }

    function test_glyphSizeMatchesFitting(data) {
        const icon = createTemporaryObject(iconComponent, testCase, { "materialIcon": "mdi-home", "realScale": 1 })
        const glyph = glyphOf(icon)
        const fitting = createTemporaryObject(fittingTextComponent, testCase)
        for (const box of data.boxes) {
            icon.width = box[0]
            icon.height = box[1]
            fitting.width = box[0]
            fitting.height = box[1]
            fitting.forceLayout()
            compare(glyph.font.pixelSize, fitting.fontInfo.pixelSize, "box " + box[0] + " x " + box[1])
        }
    }

    function test_sampleRows_data() {
        return [
            { tag: "mdi-ab-testing", point: 0xF01C9 },
            { tag: "mdi-home", point: 0xF02DC },
            { tag: "mdi-cog", point: 0xF0493 },
            { tag: "mdi-zodiac-virgo", point: 0xF0A88 },
            { tag: "mdi-blank", point: 0xF68C },
            { tag: "mdi-run-fast", point: 0xF046E },
            { tag: "mdi-movie-open", point: 0xF0FCE },
            { tag: "mdi-speedometer", point: 0xF04C5 },
            { tag: "mdi-file-chart", point: 0xF0215 },
            { tag: "mdi-chevron-down", point: 0xF0140 },
            { tag: "mdi-checkbox-blank-outline", point: 0xF0131 },
            { tag: "mdi-checkbox-marked", point: 0xF0132 },
            { tag: "mdi-close-box", point: 0xF0157 },
            { tag: "mdi-medal", point: 0xF0987 },
            { tag: "mdi-account-plus", point: 0xF0014 },
            { tag: "mdi-account-edit", point: 0xF06BC },
            { tag: "mdi-plus", point: 0xF0415 },
            { tag: "mdi-trash-can", point: 0xF0A79 },
            { tag: "mdi-close", point: 0xF0156 }
        ]
    }

    function test_sampleRows(data) {
        compare(codePoint(data.tag), data.point)
    }

    function test_iconFontIsRegistered() {
        verify(Qt.fontFamilies().indexOf("Material Design Icons") !== -1)
    }

    function test_unknownOrEmptyNameShowsNoGlyph_data() {
        return [
            { tag: "empty", name: "" },
            { tag: "unknown", name: "mdi-no-such-icon" }
        ]
    }

    function test_unknownOrEmptyNameShowsNoGlyph(data) {
        const icon = createTemporaryObject(iconComponent, testCase, { "materialIcon": data.name })
        compare(glyphOf(icon).text, "")
    }

    function test_colourAnimation_data() {
        return [
            { tag: "animated", animated: true },
            { tag: "immediate", animated: false }
        ]
    }

    function test_colourAnimation(data) {
        const icon = createTemporaryObject(iconComponent, testCase, {
            "materialIcon": "mdi-home",
            "materialIconColor": "black",
            "materialIconColorAnimation": data.animated
        })
        const glyph = glyphOf(icon)
        icon.materialIconColor = "white"
        if (data.animated) {
            verify(!Qt.colorEqual(glyph.color, "white"), "the colour fades rather than jumps")
            tryVerify(() => Qt.colorEqual(glyph.color, "white"), 1000)
        } else {
            verify(Qt.colorEqual(glyph.color, "white"))
        }
    }

    function test_disabledButtonIsFadedAndCannotBeClicked() {
        const button = createTemporaryObject(buttonComponent, testCase, { "materialIcon": "mdi-cog", "enabled": false })
        const spy = createTemporaryObject(signalSpyComponent, testCase, { "target": button, "signalName": "clicked" })
        mouseClick(button)
        compare(spy.count, 0)
        compare(glyphOf(button).opacity, 0.25)
    }

    Component {
        id: lightButtonComponent

        RowIconButton {}
    }

    // The icon font's text item inside a button, whatever kind of item draws it.
    function iconTextOf(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.font !== undefined && child.font.family === "Material Design Icons")
                return child
            const found = iconTextOf(child)
            if (found)
                return found
        }
        return null
    }

    // The light button stands in for IconButton in lists and in the window's
    // header: at rest its glyph must be the same size, in the same place and
    // as faded when disabled, and a disabled one must not click.
    function test_lightButtonDrawsLikeIconButton_data() {
        return [
            { tag: "list rows, 0.4", scale: 0.4, icon: "mdi-trash-can", enabled: true },
            { tag: "full-screen button, 0.6", scale: 0.6, icon: "mdi-fullscreen", enabled: true },
            { tag: "disabled undo, 0.4", scale: 0.4, icon: "mdi-undo", enabled: false }
        ]
    }

    function test_lightButtonDrawsLikeIconButton(data) {
        const heavy = createTemporaryObject(buttonComponent, testCase, {
            "materialIcon": data.icon, "iconRealScale": data.scale, "enabled": data.enabled })
        // Shown in the window, where the mouse can reach it (the test case itself is not).
        const light = createTemporaryObject(lightButtonComponent, testCase.Window.contentItem, {
            "materialIcon": data.icon, "glyphScale": data.scale, "enabled": data.enabled })
        const expected = iconTextOf(heavy)
        const glyph = iconTextOf(light)
        compare(glyph.text, expected.text)
        compare(glyph.font.pixelSize, expected.font.pixelSize)
        compare(glyph.opacity, expected.opacity)
        const want = expected.mapToItem(heavy, 0, 0, expected.width, expected.height)
        const got = glyph.mapToItem(light, 0, 0, glyph.width, glyph.height)
        compare([got.x, got.y, got.width, got.height], [want.x, want.y, want.width, want.height])

        const spy = createTemporaryObject(signalSpyComponent, testCase, { "target": light, "signalName": "clicked" })
        mouseClick(light)
        compare(spy.count, data.enabled ? 1 : 0)
        verify(!light.activeFocus, "the button took the keyboard focus")
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }
}
