import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { HOEHE, BREITE, GESTALTEN, mumpelSvg } from "./mumpel.js";
const HIER = import.meta.dirname;
const OEFFENTLICH = resolve(HIER, "../public");
const CWEBP = ["-quiet", "-q", "88", "-alpha_q", "100", "-m", "6", "-exact", "-metadata", "none"];
function rastern(svg, png, breite, hoehe, umgebung) {
    execFileSync("rsvg-convert", ["-w", String(breite), "-h", String(hoehe), "-o", png, svg], { env: umgebung ?? process.env });
}
function main() {
    const arbeit = mkdtempSync(join(tmpdir(), "mumpel-bilder-"));
    try {
        mkdirSync(join(OEFFENTLICH, "mumpel"), { recursive: true });
        GESTALTEN.forEach((_, stufe) => {
            const svg = join(HIER, `stufe-${stufe}.svg`);
            writeFileSync(svg, mumpelSvg(stufe));
            const png = join(arbeit, `stufe-${stufe}.png`);
            rastern(svg, png, BREITE, HOEHE);
            execFileSync("cwebp", [...CWEBP, png, "-o", join(OEFFENTLICH, "mumpel", `stufe-${stufe}.webp`)]);
            console.log(`stufe-${stufe}.webp`);
        });
    }
    finally {
        rmSync(arbeit, { recursive: true, force: true });
    }
}
main();
