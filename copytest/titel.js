const LAENGE = 60;
export function titelFuer(text, dateiname) {
    if (dateiname != null) {
        const name = dateiname.replace(/\.[A-Za-z0-9]+$/, "").trim();
        if (name !== "")
            return name.slice(0, LAENGE);
    }
    const worte = text.trim().split(/\s+/).slice(0, 6).join(" ");
    if (worte !== "")
        return worte.slice(0, LAENGE) + " \u2026";
    return "Ohne Titel";
}
