.pragma library

// Numbers as Persian readers write them.
function digits(value) {
    return String(value).replace(/[0-9]/g, d => String.fromCharCode(0x06F0 + Number(d)))
}

// A name quoted the Persian way.
function quoted(text) {
    return "«" + text + "»"
}
