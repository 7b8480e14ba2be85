import { ohneTaste } from "../core/index.js";
export const ERSETZUNGEN = [
    { muster: /[\u201E\u201C\u201D\u00AB\u00BB\u201A\u2018\u2019]/g, durch: '"' },
    { muster: /[\u2013\u2014\u2212]/g, durch: "-" },
    { muster: /\u2026/g, durch: "..." },
    { muster: /[\u00A0\u202F\u2009\u200A\u2007]/g, durch: " " },
    { muster: /[\u00AD\u200B\u200C\u200D\uFEFF]/g, durch: "" },
    { muster: /\u2044/g, durch: "/" },
    { muster: /[\u2022\u00B7]/g, durch: "-" },
    { muster: /\t/g, durch: " " },
    { muster: /\r\n?/g, durch: "\n" },
];
const RAND = /^\p{White_Space}+|\p{White_Space}+$/gu;
export function bereinigen(roh) {
    let text = roh;
    let ersetzt = 0;
    for (const { muster, durch } of ERSETZUNGEN) {
        text = text.replace(muster, () => {
            ersetzt += 1;
            return durch;
        });
    }
    text = text.replace(/ {2,}/g, " ");
    text = text.replace(/\n{3,}/g, "\n\n");
    text = text
        .split("\n")
        .map((zeile) => zeile.replace(RAND, ""))
        .join("\n");
    text = text.replace(RAND, "");
    return { text, ersetzt, rest: ohneTaste(text) };
}
