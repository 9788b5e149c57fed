import QtQuick
import QtTest
import "qrc:/qml/General/"
import "qrc:/resources/JSFiles/Icon.js" as MaterialIcons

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
        id: signalSpyComponent

        SignalSpy {}
    }
}
