pragma Singleton
import QtQuick

// The design's look in one place: colours named by what they are for, type sizes, radii and
// the faces. Two roles may share a value today and part tomorrow, so a view names
// the role it means, never the value.
QtObject {
    id: theme
    // The window's scale: 1 at the design's full size, less in the compact window. The window
    // writes it as soon as it knows its own, before any page is made, so that nothing is ever
    // laid out at another scale first. px(n) is the design's length n at that scale.
    property real scale: 1
    function px(n) { return n * scale }
    // The route diagram and its charts shrink less in the compact window; the window writes
    // this one too.
    property real diagramScale: 1

    // The faces the window loads: the application's text face and the icon faces our font
    // build names.
    readonly property string fontFamily: "Ubuntu"
    readonly property string iconFont: "Morvane Icons Solid"
    readonly property string iconFontRegular: "Morvane Icons Regular"
    readonly property string iconFontBrands: "Morvane Icons Brands"
    readonly property string iconFontCustom: "Morvane Icons Custom"

    // Type sizes in pixels, unscaled as the design draws them.
    readonly property int fontSizeTiny: 10
    readonly property int fontSizeMini: 11
    readonly property int fontSizeSmall: 12
    readonly property int fontSizeBody: 14
    readonly property int fontSizeBodyPlus: 15
    readonly property int fontSizeLarge: 16
    readonly property int fontSizeSubtitle: 18
    readonly property int fontSizeTitle: 20
    readonly property int fontSizeHeading: 24
    readonly property int fontSizeDisplay: 32

    // Glyphs and figures drawn larger than any text, and the console's fixed-width text.
    readonly property int glyphSizeMedium: 22
    readonly property int glyphSizeLarge: 26
    // The power glyph of the round turn-on buttons.
    readonly property int glyphSizePower: 28
    readonly property int glyphSizeXLarge: 35
    readonly property int glyphSizeHuge: 40
    readonly property int figureSizeTitle: 30
    readonly property int figureSizeLarge: 44
    readonly property int figureSizeHero: 60
    readonly property int consoleFontSize: 13
    // The scanner: the history chips' glyphs, the progress ring's glyph, the export header's
    // title and the finished pop-up's headline.
    readonly property int glyphSizeChip: 13
    readonly property int glyphSizeRing: 27
    readonly property int fontSizeExport: 26
    readonly property int fontSizeShowcase: 46

    // The text styles most text is set in: a block names one (MorvaneText { textStyle: … }) and
    // writes out only what differs from it. A size that follows the scale is rounded here as a
    // size written on a text is; a font made in script would drop the fraction instead.
    // Running text and values.
    readonly property font textBody: Qt.font({ family: fontFamily, pixelSize: fontSizeBody, weight: Font.Normal })
    // The names of things: labels, column heads, list entries.
    readonly property font textBodyStrong: Qt.font({ family: fontFamily, pixelSize: fontSizeBody, weight: Font.DemiBold })
    // What the pointer acts on in running text: links, chips, the route bar's actions.
    readonly property font textBodyBold: Qt.font({ family: fontFamily, pixelSize: fontSizeBody, weight: Font.Bold })
    // Small notes beside a value: dates, states, hints under a field.
    readonly property font textCaption: Qt.font({ family: fontFamily, pixelSize: fontSizeSmall, weight: Font.Normal })
    // The cards' and forms' text, which follows the window's scale down to the caption's size.
    readonly property font textDetail: Qt.font({ family: fontFamily, weight: Font.Normal,
        pixelSize: Math.round(Math.max(px(fontSizeBody), fontSizeSmall)) })
    // Names and figures a shade above running text: a game's or a server's name in a list, the
    // session's timer, the labels of the route buttons.
    readonly property font textBodyMedium: Qt.font({ family: fontFamily, pixelSize: fontSizeBody, weight: Font.Medium })
    // The line under a dialog's or a page's heading, and the dialogs' longer explanations.
    readonly property font textLead: Qt.font({ family: fontFamily, pixelSize: fontSizeLarge, weight: Font.Normal })
    // A caption that is acted on or stands out: the forms' small links, the meters' units.
    readonly property font textCaptionStrong: Qt.font({ family: fontFamily, pixelSize: fontSizeSmall, weight: Font.DemiBold })
    // An icon beside text: chevrons, closes, the glyphs of the bars.
    readonly property font textIcon: Qt.font({ family: iconFont, pixelSize: fontSizeLarge, weight: Font.Normal })
    // An icon beside running text or in a list's row: the drop-downs' chevrons, check marks,
    // the route bar's and the status line's glyphs.
    readonly property font textIconSmall: Qt.font({ family: iconFont, pixelSize: fontSizeBody, weight: Font.Normal })
    // An icon beside a title or a card's heading: the drop-downs' chevrons of the help, the
    // profile's actions.
    readonly property font textIconLarge: Qt.font({ family: iconFont, pixelSize: fontSizeSubtitle, weight: Font.Normal })
    // A page's heading and the headings of the home page's cards.
    readonly property font textHeading: Qt.font({ family: fontFamily, pixelSize: fontSizeHeading, weight: Font.DemiBold })
    // A dialog's or a popup's title.
    readonly property font textTitle: Qt.font({ family: fontFamily, pixelSize: fontSizeSubtitle, weight: Font.DemiBold })
    // A card's or a section's title inside a page or a dialog, and the large buttons' labels.
    // The in-game overlay's read-outs, in a face of their own that the platform matches.
    readonly property font textHudFigure: Qt.font({ family: "Inter", pixelSize: fontSizeSmall, weight: Font.Bold })
    // The library tile's menu glyph.
    readonly property font textIconTitle: Qt.font({ family: iconFont, pixelSize: fontSizeTitle, weight: Font.Normal })
    readonly property font textCardTitle: Qt.font({ family: fontFamily, pixelSize: fontSizeLarge, weight: Font.DemiBold })

    // The height a Text gives one line in the interface's face at a pixel size. A line set at
    // this height (lineHeightMode: Text.FixedHeight) takes a Latin line's room in every language:
    // the face Arabic falls back to stands a fifth taller, and a block of lines laid out by it
    // grows past the room the design gives the block. The face's metrics grow with the size.
    function lineHeight(pixelSize) {
        return Math.ceil(faceMetrics.height * pixelSize / faceMetrics.font.pixelSize)
    }
    readonly property FontMetrics faceMetrics: FontMetrics {
        font.family: theme.fontFamily
        font.pixelSize: 100
    }

    // Corner radii.
    readonly property int radiusSmall: 4
    // The drop-down lists' boxes and pop-ups, and the affiliate link's button.
    readonly property int radiusControl: 5
    readonly property int radiusMedium: 6
    readonly property int radiusLarge: 8
    readonly property int radiusPanel: 10
    readonly property int windowRadius: 20

    // The gap between the lines of a pop-up's text, unscaled.
    readonly property int spacingPopup: 10

    // Steps a second of a decorative loop whose look sets no rate of its own (the apply button's
    // moving border): each step is a frame of the whole window, which with a software GL costs
    // tens of milliseconds.
    readonly property int decorativeStepsPerSecond: 30

    // Surfaces, darkest first.
    readonly property color surfaceDeepest: "#0B0C0F"
    readonly property color surface: "#111317"
    readonly property color surfaceRaised: "#191D24"
    readonly property color surfaceRaisedHover: "#212630"
    readonly property color surfaceHighlight: "#242933"
    readonly property color fieldBackground: "#16181D"
    readonly property color sidebarHover: "#1C2026"
    readonly property color scrim: "#99000000"
    readonly property color black: "#000000"
    // The scanner's history chips and its test details dialog.
    readonly property color chipFill: "#1C1F24"
    readonly property color dialogBackground: "#161A22"

    // Lines, frames and tracks.
    readonly property color line: "#313741"
    readonly property color lineFaint: "#232832"
    readonly property color lineMuted: "#39424E"
    readonly property color indicatorIdle: "#4A4D52"
    readonly property color meterTrack: "#2D2F36"
    readonly property color meterFill: "#3A57BA"

    // Text and glyphs, brightest first.
    readonly property color white: "#FFFFFF"
    readonly property color textWhiteSoft: "#FBFBFB"
    readonly property color textCream: "#FEFEF6"
    readonly property color textBright: "#F5F5F6"
    readonly property color textPrimary: "#EBECED"
    readonly property color textLight: "#E0E1E2"
    readonly property color textValue: "#DADBDD"
    readonly property color textPale: "#D0D5DD"
    readonly property color textSoft: "#C6C8CB"
    readonly property color textPressed: "#CCCCCC"
    readonly property color textHint: "#95999D"
    readonly property color textSecondary: "#878D97"
    // The tour's small print.
    readonly property color textSmallPrint: "#6E7683"
    readonly property color textQuiet: "#718096"
    readonly property color textKey: "#6F7C8A"
    readonly property color textDim: "#555C68"
    readonly property color fieldBorderFocus: "#9AA3AF"
    readonly property color fieldTextDisabled: "#6B7280"
    // A disabled action button's label on its grey face.
    readonly property color textDisabledOnAction: "#74777E"
    readonly property color linkHover: "#808D82"

    // Accents.
    readonly property color green: "#22EBA3"
    readonly property color greenLight: "#4EEFB5"
    readonly property color greenFaint: "#1A22EBA3"
    readonly property color greenDeep: "#243C3E"
    readonly property color red: "#EC4046"
    readonly property color redAction: "#F52929"
    readonly property color redPressed: "#C9353A"
    readonly property color redHover: "#ED585B"
    readonly property color redDeep: "#C42121"
    readonly property color redAlert: "#FF243D"
    readonly property color orange: "#EB8322"
    // A ping between good (green) and poor (orange).
    readonly property color pingFair: "#EED80E"
    readonly property color orangeStatus: "#FF800B"
    readonly property color orangeGlow: "#FFA63A"
    readonly property color orangeFaint: "#1AEB8322"
    // A warning that asks for an action, as memory that needs cleaning, and its chip.
    readonly property color yellowWarning: "#EDD80D"
    readonly property color yellowWarningFaint: "#1AEDD80D"
    readonly property color blue: "#4083FF"
    readonly property color blueFaint: "#1A4083FF"
    // The tag of a feature still in trial: its blue at a tenth.
    readonly property color betaTagFill: "#1A226CEB"
    // The memory bar's fill, from its left end to its right, and the cleaning sweep's middle.
    readonly property color blueQuarter: "#404083FF"
    readonly property color blueHalf: "#804083FF"
    readonly property color secondaryFaint: "#1A878D97"

    // The traffic shaper's connection health pill and its bandwidth bars.
    readonly property color healthStableBackground: "#151E2E"
    readonly property color healthUnstableBackground: "#272716"
    readonly property color healthUnstable: "#EED80E"
    readonly property color downloadBarStart: "#261D38"
    readonly property color downloadBarEnd: "#5B2085"
    readonly property color uploadBarStart: "#2F1D31"
    readonly property color uploadBarEnd: "#80205E"
    // The traffic shaper's policies and its upload use, which ends brighter than a limit's fill.
    readonly property color policyPrimary: "#22EBDF"
    readonly property color policySecondary: "#CEF953"
    readonly property color uploadUsageEnd: "#D81B60"
    // The bandwidth drawer's dials and the frame of its manual entry.
    readonly property color gaugeDownloadStart: "#2D1E42"
    readonly property color gaugeDownloadEnd: "#591F83"
    readonly property color gaugeUploadStart: "#341E2B"
    readonly property color gaugeUploadEnd: "#83205C"
    readonly property color lineSoft: "#2A2F3A"

    // Notices: each severity's dark background behind its main colour.
    readonly property color successBackground: "#0C211D"
    readonly property color warningBackground: "#22180F"
    readonly property color errorBackground: "#211810"
    readonly property color infoBackground: "#101826"
    readonly property color toastErrorBackground: "#621010"

    // The warnings of a single route and the yellow banner.
    readonly property color cautionBackground: "#312408"
    readonly property color cautionBorder: "#946B18"
    readonly property color cautionIcon: "#F7B228"
    readonly property color bannerYellow: "#FFCC00"

    // The server cards of the region choice.
    readonly property color serverCardSelected: "#132925"
    readonly property color serverCardDisabled: "#202225"

    // The apply button's glowing edge.
    readonly property color applyEdge: "#A10A0B"
    readonly property color applyMiddle: "#EEBACD"

    // The chart legend's hover.
    readonly property color legendHover: "#101215"
    readonly property color legendHoverBorder: "#3A3F46"

    // The guided tour's card.
    readonly property color tourScrim: "#D90B0C0F"
    readonly property color tourBackground: "#0E1116"
    readonly property color tourPanel: "#13161C"
    readonly property color tourTitle: "#C7CDD6"
    readonly property color tourText: "#8B919D"
    readonly property color tourRed: "#FF3B30"
    readonly property color tourGradientRed: "#FB2C36"
    readonly property color tourPressed: "#2B0F10"
    readonly property color tourShineStrong: "#0FFFFFFF"
    readonly property color tourShineWeak: "#0AFFFFFF"
    readonly property color clear: "#00000000"
    // A hovered item of a tile's menu.
    readonly property color menuItemHover: "#2A2D35"
    // The in-game overlay's pills, drawn translucent over the game.
    readonly property color hudPill: "#1F1F1F"
    readonly property color surfaceRaisedClear: "#191D2400"

    // The social sign-in button's own colours.
    readonly property color socialAccent: "#5865F2"
    readonly property color socialAccentHover: "#717CF4"

    // The developer console.
    // The real-time monitor's servers, one colour each on the chart, its buttons and its log,
    // and the cloud regions' location lines.
    readonly property color monitorInternet: "#EB229B"
    readonly property color monitorGateway: "#22EBDF"
    readonly property color monitorCloud: "#9F22EB"
    readonly property color monitorOwn: "#CEF953"
    readonly property color textRegion: "#696F8C"
    // The DNS optimiser's grades of a response time (good is green) and its header's divider.
    readonly property color gradeFair: "#F2B84B"
    readonly property color gradePoor: "#F26D6D"
    readonly property color gradeUnresponsive: "#3B3F4A"
    readonly property color lineHeader: "#232529"
    // The floating export button over scrolling results.
    readonly property color surfaceHighlightFloat: "#E6242933"

    // The raised grey of the power controls: its two gradient stops, each lighter under the
    // pointer, and its rim.
    readonly property color powerShade: "#242424"
    readonly property color powerShadeHover: "#292929"
    readonly property color powerLight: "#2D2D2D"
    readonly property color powerLightHover: "#393939"
    readonly property color powerEdge: "#3B3B3B"
    // The warning glyph over the orange notice.
    readonly property color warningGlyph: "#FFA72A"

    readonly property color consoleBackground: "#1E1E1E"
    readonly property color consoleText: "#F4F4F4"

    // The request pop-up: a chosen type's face, the mint of its choices, its sections' frames,
    // and an option's ring while it is pressed.
    readonly property color choiceSelected: "#1A1F26"
    readonly property color accentMint: "#38F3B3"
    readonly property color lineFrame: "#262B37"
    readonly property color ringPressed: "#C7CED8"

    // The route lines of the ping chart, in the order routes are drawn.
    readonly property var chartPalette: ["#89832E", "#1F35A2", "#892F2F", "#2C8184", "#8F3079", "#87502D",
        "#552F8B", "#2E895A", "#68653C", "#586296", "#9F5D5D", "#5B9799", "#925784", "#9A745D", "#705793",
        "#569273"]
}
