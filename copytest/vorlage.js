import { VORLAGEN } from "./vorlagen.js";
export const ZEICHEN_JE_MINUTE = 500;
export function vorlageFuer(id) {
    const erste = VORLAGEN[0];
    if (erste == null)
        throw new Error("Keine Vorlagen");
    return VORLAGEN.find((v) => v.id === id) ?? erste;
}
export function alleVorlagen(eigene) {
    return [...VORLAGEN, ...eigene.alle()];
}
export function verlaengern(text, minuten, zeichenJeMinute = ZEICHEN_JE_MINUTE) {
    if (text === "")
        return text;
    const ziel = minuten * zeichenJeMinute;
    const teile = [text];
    let laenge = text.length;
    while (laenge < ziel) {
        teile.push(text);
        laenge += text.length + 1;
    }
    return teile.join("\n");
}
