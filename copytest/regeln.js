export const ABSCHRIFT_DAUER_MS = 600000;
export function NORM_SKALA() {
    return [
        { bis: 0.08, note: 1, name: "sehr gut" },
        { bis: 0.19, note: 2, name: "gut" },
        { bis: 0.33, note: 3, name: "befriedigend" },
        { bis: 0.5, note: 4, name: "ausreichend" },
    ];
}
export function REALSCHUL_SKALA() {
    return [
        { bis: 0.1, note: 1, name: "sehr gut" },
        { bis: 0.2, note: 2, name: "gut" },
        { bis: 0.3, note: 3, name: "befriedigend" },
        { bis: 0.4, note: 4, name: "ausreichend" },
        { bis: 0.5, note: 5, name: "mangelhaft" },
    ];
}
export function vorgabeRegeln() {
    return {
        dauerMinuten: 10,
        mindestAnschlaege: 600,
        umschaltZaehlt: true,
        fehlerSchonfrist: 4,
        letzteAnschlaegeFrei: 10,
        korrigieren: true,
        skala: NORM_SKALA(),
    };
}
