// The transmitter's clock as every screen shows it, the way the system
// screen shows the time it sets: the hour in two digits of the 24-hour day,
// or of the 12-hour day (12 for noon and midnight) followed by the pilot's
// word for the half of the day ("PM", Finnish "ip."). Whether the clock
// counts 24 or 12 hours is the system setting "Display24h".

function two(n) { return n < 10 ? "0" + n : String(n) }

// "hh:mm", or "hh:mm:ss" with `seconds`.
function digits(when, h24, seconds) {
    var hour = when.getHours()
    if (!h24)
        hour = hour % 12 === 0 ? 12 : hour % 12
    var text = two(hour) + ":" + two(when.getMinutes())
    return seconds ? text + ":" + two(when.getSeconds()) : text
}

// The half of the day in the pilot's language, in the system screen's
// words; empty on the 24-hour clock.
function marker(when, h24) {
    if (h24)
        return ""
    return when.getHours() >= 12 ? qsTranslate("14_Settings_System", "PM") + Language.emptyString
                                 : qsTranslate("14_Settings_System", "AM") + Language.emptyString
}

// The whole time: the digits and, on the 12-hour clock, the marker after a blank.
function text(when, h24, seconds) {
    var half = marker(when, h24)
    return digits(when, h24, seconds) + (half === "" ? "" : " " + half)
}
