import { FINGER_NAMEN } from "../../core/finger.js";
import { ALLE_SPRUECHE, fingerSprueche } from "../../companion/sprueche.js";
export const ZUSATZ_AUFNAHMEN = Object.freeze(["zeigeL", "zeigeR", "daumen"].map((finger, i) => {
    const vorlage = fingerSprueche(finger)[1];
    if (!vorlage)
        throw new Error("Die Fingerzeilen haben keine zweite Zeile für " + FINGER_NAMEN[finger]);
    return Object.freeze({ id: "frei-finger-" + (i + 1), text: vorlage.text });
}));
export function aufnahmeListe() {
    return [...ALLE_SPRUECHE, ...ZUSATZ_AUFNAHMEN];
}
export const AUSSPRACHE = Object.freeze({
    Rekord: "rek'Ort",
    Bestleistung: "b'Estl,aIstUN",
    gewachsen: "g@v'aks@n",
    ausgewachsen: "'aUsg@v,aks@n",
    Zeigefinger: "ts'aIg@f,IN3",
    hakt: "h'A:kt",
    Abgehakt: "'apg@h,A:kt",
    Monster: "m'Onst3",
    drauflos: "draUfl'o:s",
    "hab's": "h'A:ps",
    "wird's": "v'Irts",
    "Probier's": "pro:b'i:rs",
    "Versuch's": "fErz'u:xs",
});
const WORT = /[\p{L}]+(?:['’][\p{L}]+)?/gu;
export function sprechtext(text) {
    return text
        .replace(/\s*[—–]\s*/g, ", ")
        .replace(WORT, (wort) => {
        const phoneme = AUSSPRACHE[wort.replace("’", "'")];
        return phoneme === undefined ? wort : `[[${phoneme}]]`;
    });
}
