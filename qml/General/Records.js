.pragma library
// Families, groups and questions come from files a host may edit by hand.
// These read one field for display, so that a record that is not an object, a
// missing key or a value of the wrong type shows as text (or a grey disc)
// instead of breaking the screen.

function field(record, key) {
    return record !== null && typeof record === "object" ? record[key] : undefined
}

// Longer texts are cut before they reach a Text item: laying out megabytes
// (a name pasted by mistake) freezes the screen, and nothing that long fits.
const shownLength = 1000

function text(record, key) {
    const value = field(record, key)
    if (value === undefined || value === null)
        return ""
    const whole = typeof value === "object" ? JSON.stringify(value) : String(value)
    return whole.length > shownLength ? whole.substring(0, shownLength) + "…" : whole
}

// Points of a question as a whole number a score can take: anything beyond
// the 32-bit range is held at its end instead of wrapping round.
function points(record) {
    const value = Number(field(record, "امتیاز"))
    if (!isFinite(value))
        return 0
    return Math.max(-2147483648, Math.min(2147483647, Math.trunc(value)))
}

// The score as shown: what the file holds, 0 when it holds nothing.
function score(record) {
    return text(record, "score") || "0"
}

// "#rgb", "#rrggbb", "#aarrggbb" or a colour name; anything else is grey.
function colour(record) {
    const value = field(record, "color")
    const name = typeof value === "string" ? value.trim() : ""
    return /^(#([0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})|[a-z]+)$/i.test(name) ? name : "grey"
}
