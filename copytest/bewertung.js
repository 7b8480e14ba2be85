import { tasteFuer } from "../core/index.js";
import { ABSCHRIFT_DAUER_MS, NORM_SKALA, vorgabeRegeln } from "./regeln.js";
export function anschlaegeFuer(zeichen, umschaltZaehlt = true) {
    if (zeichen === "\n" || !umschaltZaehlt)
        return 1;
    return tasteFuer(zeichen)?.umschalt === true ? 2 : 1;
}
export function bisLetztemTreffer(anschlaege) {
    let ende = anschlaege.length;
    while (ende > 0 && anschlaege[ende - 1]?.richtig === false)
        ende -= 1;
    return anschlaege.slice(0, ende);
}
export function ohneLetzte(anschlaege, n) {
    if (n <= 0)
        return anschlaege.slice();
    return anschlaege.slice(0, Math.max(0, anschlaege.length - n));
}
export function fehlerZaehlen(anschlaege, schonfrist = 4) {
    let fehler = 0;
    let fenster = 0;
    for (const a of anschlaege) {
        if (a.erwartet === " " || a.erwartet === "\n") {
            fenster = 0;
            if (!a.richtig)
                fehler += 1;
        }
        else if (a.richtig) {
            if (fenster > 0)
                fenster -= 1;
        }
        else if (fenster > 0) {
            fenster -= 1;
        }
        else {
            fehler += 1;
            fenster = schonfrist;
        }
    }
    return fehler;
}
export function noteFuer(fehlerprozent, skala = NORM_SKALA()) {
    return skala.find((stufe) => stufe.bis >= fehlerprozent) ?? null;
}
export function erlaubteFehlerprozent(skala) {
    return skala[skala.length - 1]?.bis ?? 0.5;
}
export function bewerten(anschlaege, dauerMs = ABSCHRIFT_DAUER_MS, regeln = vorgabeRegeln()) {
    const gewertet = bisLetztemTreffer(anschlaege);
    const fehler = fehlerZaehlen(ohneLetzte(gewertet, regeln.letzteAnschlaegeFrei), regeln.fehlerSchonfrist);
    let summe = 0;
    for (const a of gewertet)
        summe += anschlaegeFuer(a.erwartet, regeln.umschaltZaehlt);
    const fehlerprozent = summe > 0 ? (fehler * 100) / summe : 0;
    const minuten = dauerMs / 60000;
    const note = noteFuer(fehlerprozent, regeln.skala);
    const grund = note == null ? "fehlergrenze" : summe < regeln.mindestAnschlaege ? "mindestleistung" : null;
    return {
        anschlaege: summe,
        zeichen: gewertet.length,
        fehler,
        fehlerprozent,
        anschlaegeJeMinute: minuten > 0 ? summe / minuten : 0,
        note,
        bestanden: grund == null,
        grund,
    };
}
