.pragma library

// The composition rules of a new password, in the order the form lists them.
var symbols = /[!@#$%^&*()_+\-=\[\]{};':"\\|,.<>\/?]/

function checks(text) {
    return [text.length >= 8, /[0-9]/.test(text), symbols.test(text), /[a-z]/.test(text), /[A-Z]/.test(text)]
}

function acceptable(text, confirmation) {
    return checks(text).every(function (ok) { return ok }) && confirmation === text
}
