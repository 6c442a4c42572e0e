.pragma library

// The banners shown when the service's banner document is empty or unreadable.

var locales = ["en_US", "pt_BR", "es_ES", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "ar_SA"]

function image(name, locale) {
    return "qrc:/qt/qml/morvane/content/assets/images/home/" + name + "-" + locale + ".png"
}

function variants(name, labels) {
    var result = {}
    for (var locale in labels)
        result[locale] = { primary_action_text: labels[locale], body_image_url: image(name, locale) }
    return result
}

function entry(slug, id, name, labels, metadata, action) {
    var available = variants(name, labels)
    var result = { slug: slug, id: id, available_locales: available, default_locale: available["en_US"],
                   primary_button_action: action }
    if (metadata)
        result.metadata = metadata
    return result
}

function banners(websiteUrl, tournamentUrl) {
    return [
        entry("getting_started", 3, "getting-started",
              { en_US: "Start tutorial", pt_BR: "Iniciar tutorial", es_ES: "Comenzar tutorial",
                vi_VN: "Bắt đầu hướng dẫn", ru_RU: "Начать обучение", zh_CN: "开始教程", zh_TW: "開始引導教學",
                ar_SA: "ابدأ الدليل التعليمي" },
              { onboarding_done: false },
              { type: "start_tutorial", tutorial: "main" }),
        entry("tournament_champs_fortnite_morvane", 5, "tournament-champs-fortnite-morvane",
              { en_US: "Join for free", pt_BR: "Participe grátis", es_ES: "Participa gratis" },
              { country: ["BR", "AR", "BO", "CL", "CO", "EC", "GY", "PY", "PE", "SR", "UY", "VE"] },
              { type: "open_url", url: tournamentUrl, event: "banner_home_click",
                event_params: { action: "join_now", campaign: "tournament_champz", content: "tournament_fortnite",
                                page: "home" } }),
        entry("member-get-member", 10, "member-get-member",
              { pt_BR: "Ver recompensas", es_ES: "Ver recompensas", en_US: "View rewards", ru_RU: "Посмотреть награды",
                vi_VN: "Đến cửa hàng", zh_CN: "前往商店", zh_TW: "前往商店", ar_SA: "عرض المكافآت" },
              null,
              { type: "open_url",
                url: websiteUrl + "/pt/afiliados?utm_source=software_v5&utm_medium=banner_home&utm_campaign=conv-general-banner-mgm",
                authenticated_path: "/auth/sso?path=pt/afiliados", event: "banner_home_click",
                event_params: { action: "view_rewards", campaign: "member_get_member", content: "mgm", page: "home" } })
    ]
}
