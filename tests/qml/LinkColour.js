// How a rendered text draws its links: the pixels of the theme's link colour on the dark cards
// (white) and those of the rich text's default link blue, which the theme never uses for text.
// The window's picture is read where the item lies in it.
function countLinkPixels(picture, item, window) {
    var at = item.mapToItem(window, 0, 0)
    var counts = { white: 0, blue: 0 }
    for (var x = Math.max(0, Math.floor(at.x)); x < Math.min(picture.width, at.x + item.width); ++x) {
        for (var y = Math.max(0, Math.floor(at.y)); y < Math.min(picture.height, at.y + item.height); ++y) {
            var c = picture.pixel(x, y)
            if (c.r > 0.9 && c.g > 0.9 && c.b > 0.9)
                ++counts.white
            if (c.b > 0.6 && c.r < 0.3 && c.g < 0.3)
                ++counts.blue
        }
    }
    return counts
}
