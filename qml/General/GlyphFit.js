.pragma library
// The icon font's line is 453/512 em above the baseline and 66/512 em below,
// each rounded to 1/64 pixel, and every glyph is 1 em wide. This is the size
// that letting a text fit itself into a box between 360 and 1 points would
// settle on, found without laying the glyph out at a dozen trial sizes.
function fittedPixelSize(boxWidth, boxHeight) {
    const lineHeight = (size) => (Math.round(size * 453 / 8) + Math.round(size * 66 / 8)) / 64
    // 480 pixels is 360 points on a 96 dpi screen, where fitting started.
    let size = Math.min(480, Math.floor(Math.min(boxWidth, boxHeight)))
    while (size > 1 && lineHeight(size) > boxHeight)
        --size
    return Math.max(1, size)
}
