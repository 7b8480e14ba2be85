import { ganzzahlText, minutenText } from "../core/index.js";
import { erlaubteFehlerprozent } from "./bewertung.js";
export function fehlerprozentText(prozent) {
    return `${prozent.toFixed(2).replace(".", ",")} %`;
}
export function notenText(note) {
    if (note == null)
        return "über der Fehlergrenze";
    return `${note.note} (${note.name})`;
}
export function abschriftErgebnis(bewertung, regeln, abgebrochenNachMs = null) {
    const werte = [
        { wert: String(bewertung.anschlaege), name: "Anschläge" },
        { wert: ganzzahlText(bewertung.anschlaegeJeMinute), name: "Anschläge/min" },
        { wert: String(bewertung.fehler), name: "Fehler" },
        { wert: fehlerprozentText(bewertung.fehlerprozent), name: "Fehlerprozent" },
    ];
    const fehlerVonErlaubt = fehlerprozentText(bewertung.fehlerprozent) +
        " Fehler, erlaubt sind " +
        fehlerprozentText(erlaubteFehlerprozent(regeln.skala));
    if (abgebrochenNachMs != null) {
        return {
            titel: "Abgebrochen",
            satz: "Abgebrochen — das zählt nicht als Abschrift.",
            grund: "nach " + minutenText(abgebrochenNachMs / 1000) + " von " + regeln.dauerMinuten + ":00 Minuten",
            werte,
        };
    }
    if (bewertung.grund === "fehlergrenze") {
        return {
            titel: "Abschrift fertig",
            satz: "Über der Fehlergrenze. Nächstes Mal langsamer — Fehler kosten mehr als Tempo bringt.",
            grund: fehlerVonErlaubt,
            werte,
        };
    }
    if (bewertung.grund === "mindestleistung") {
        return {
            titel: "Abschrift fertig",
            satz: "Sauber geschrieben, aber zu wenig: " +
                bewertung.anschlaege +
                " von " +
                regeln.mindestAnschlaege +
                " Anschlägen.",
            grund: "Note wäre " + notenText(bewertung.note) + " gewesen",
            werte,
        };
    }
    return {
        titel: "Abschrift fertig",
        satz: "Bestanden mit Note " + notenText(bewertung.note) + ".",
        grund: fehlerVonErlaubt,
        werte,
    };
}
