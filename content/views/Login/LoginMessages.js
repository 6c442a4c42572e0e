.pragma library

// The texts of a failed sign-in: a bold title and a body that may carry action links.

function retryLink(label) {
    return " <a href='retry-recaptcha' style='color:#EB8322; text-decoration:underline;'>" + label + "</a>"  // not themed: a link's colour inside rich text, where no theme reaches
}

// The service's own words go into a rich-text box: markup in them must show as text.
function escapeHtml(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
               .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

function combine(title, body, joinWithoutBlank) {
    return "<span style='font-weight:700;'>" + title + "</span>" + (joinWithoutBlank ? "" : " ") + body
}

function alreadyLinked(provider) {
    switch (provider) {
    case "discord":
        return [qsTr("This email is already linked with Discord."),
                qsTr("Please sign in with your Discord account to continue.")]
    case "google":
        return [qsTr("This email is already linked with Google."),
                qsTr("Please sign in with your Google account to continue.")]
    case "apple":
        return [qsTr("This email is already linked with Apple."),
                qsTr("Please sign in with your e-mail and password to continue.")]
    }
    return [qsTr("There was a problem with this login method."),
            qsTr("Please try again using your e-mail and password.")]
}

// The message for a reason, or null where the single-sign-on warning shows instead.
// `reasons` maps the reason names to their values; `website` is the service's web site.
function failureMessage(reasons, errcode, raw, website) {
    switch (errcode) {
    case reasons.TokenNotFound:
        return combine(qsTr("Login failed."), qsTr("Email or password does not match."))
    case reasons.EmailNotApproved:
        return combine(qsTr("Email not approved."),
                       qsTr("Please login at %1 to activate your account.").arg(escapeHtml(website)))
    case reasons.EmailConfirmationRequired:
        return combine(qsTr("Email confirmation required."), qsTr("Please confirm your email."))
    case reasons.CbtNotAllowed:
        return combine(qsTr("Access Not Allowed."), qsTr("You cannot participate in this closed beta test."))
    case reasons.SocialAccountEmailRequired:
        return null
    case reasons.SocialAccountEmailAlreadyLinked:
        var linked = alreadyLinked(raw.toLowerCase())
        return combine(linked[0], linked[1])
    case reasons.AuthServerChanged:
        return combine(qsTr("Authentication server changed."), qsTr("Please re-enter email and password."))
    case reasons.RecaptchaRequired:
        return combine(qsTr("Security check required."), qsTr("Please complete the security check to continue."))
    case reasons.RecaptchaRequiredClick:
        return combine(qsTr("Your account requires a challenge to be solved,"), retryLink(qsTr("click here")), true)
    case reasons.RecaptchaInvalid:
        return combine(qsTr("Security check failed."), qsTr("Recaptcha token is invalid. Please") + retryLink(qsTr("try again")))
    case reasons.RecaptchaExpired:
        return combine(qsTr("Security check failed."), qsTr("Recaptcha token is expired. Please") + retryLink(qsTr("try again")))
    case reasons.PasswordExpired:
        return combine(qsTr("Your password has expired."),
                       qsTr("For better account protection, we ask that you ")
                       + "<a href='password-reset' style='color:#EB8322; text-decoration:underline;'>"  // not themed: a link's colour inside rich text, where no theme reaches
                       + qsTr("reset it now") + "</a>.")
    case reasons.Other:
        if (raw === "Email already taken")
            return null
        return combine(qsTr("Warning."), raw !== "" ? escapeHtml(raw) : qsTr("An unexpected error occurred."))
    }
    return combine(qsTr("Something went wrong!"),
                   qsTr("Please try again later. If the issue persists, contact our Support Center ")
                   + "<a href='support-center' style='color:#EB8322;'>" + qsTr("here") + "</a>.")  // not themed: a link's colour inside rich text, where no theme reaches
}

function ssoWarning(provider) {
    var name = provider === "Google" ? "Google" : "Discord"
    return qsTr("<font color='#4083FF'><style><b>Your %1 login requires confirmation!</b>").arg(name)  // not themed: the colour is part of the translatable text
            + " <a href='link-account'>" + qsTr("Go to Morvane portal") + "</a></style></font>"
}
