import { EIGENE_TEXTE } from "../profiles/schluessel.js";
import { aktiverSpeicher, lesen, schreiben } from "../profiles/speicher.js";
const PRAEFIX = "eigen-";
export function neueId(liste) {
    let n = liste.length + 1;
    while (liste.some((v) => v.id === PRAEFIX + n))
        n += 1;
    return PRAEFIX + n;
}
function istEintrag(wert) {
    if (typeof wert !== "object" || wert == null)
        return false;
    const { id, titel, text } = wert;
    return typeof id === "string" && typeof titel === "string" && typeof text === "string" && text !== "";
}
export class EigeneTexte {
    liste;
    constructor(liste = []) {
        this.liste = liste;
    }
    alle() {
        return this.liste.slice();
    }
    finden(id) {
        return this.liste.find((v) => v.id === id) ?? null;
    }
    hinzufuegen(titel, text) {
        const vorlage = { id: neueId(this.liste), titel, text };
        this.liste.push(vorlage);
        return vorlage;
    }
    entfernen(id) {
        this.liste = this.liste.filter((v) => v.id !== id);
    }
    alsJson() {
        return JSON.stringify(this.liste.map(({ id, titel, text }) => ({ id, titel, text })));
    }
    static ausJson(json) {
        let daten;
        try {
            daten = JSON.parse(json);
        }
        catch {
            return new EigeneTexte();
        }
        if (!Array.isArray(daten))
            return new EigeneTexte();
        return new EigeneTexte(daten.filter(istEintrag).map(({ id, titel, text }) => ({ id, titel, text })));
    }
    speichern(speicher = aktiverSpeicher()) {
        schreiben(speicher, EIGENE_TEXTE, this.alsJson());
    }
    static laden(speicher = aktiverSpeicher()) {
        const wert = lesen(speicher, EIGENE_TEXTE);
        if (wert == null || wert === "")
            return new EigeneTexte();
        return EigeneTexte.ausJson(wert);
    }
}
