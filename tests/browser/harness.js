import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { chromium } from "playwright-core";
import { dienstStarten, LEERE_SEITE } from "./server.js";
export const FENSTER = { width: 1280, height: 820 };
function chromiumPfad() {
    if (process.env.CHROMIUM)
        return process.env.CHROMIUM;
    return execFileSync("which", ["chromium"], { encoding: "utf8" }).trim();
}
export async function harnessStarten() {
    const dist = resolve(process.env.KLACKERLO_DIST ?? join(import.meta.dirname, "../../dist"));
    const bilder = process.env.BILDER_DIR ?? "/tmp/klackerlo-bilder";
    const dienst = await dienstStarten(dist);
    const browser = await chromium.launch({
        executablePath: chromiumPfad(),
        headless: true,
        args: [
            ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
            "--disable-gpu",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--no-first-run",
        ],
    });
    const kontexte = [];
    const fehler = [];
    return {
        adresse: dienst.adresse,
        async oeffnen(vorbereitung = {}) {
            const kontext = await browser.newContext({ viewport: vorbereitung.groesse ?? FENSTER, locale: "de-DE" });
            kontexte.push(kontext);
            const seite = await kontext.newPage();
            seite.on("pageerror", (f) => fehler.push(f.message));
            await seite.goto(dienst.adresse + LEERE_SEITE);
            await seite.evaluate(({ lokal, sitzung }) => {
                for (const [k, v] of Object.entries(lokal))
                    localStorage.setItem(k, v);
                for (const [k, v] of Object.entries(sitzung))
                    sessionStorage.setItem(k, v);
            }, { lokal: vorbereitung.lokal ?? {}, sitzung: vorbereitung.sitzung ?? {} });
            await seite.goto(dienst.adresse + (vorbereitung.pfad ?? "/"));
            return seite;
        },
        async bildschirmfoto(seite, name) {
            mkdirSync(bilder, { recursive: true });
            const pfad = join(bilder, name + ".png");
            await seite.screenshot({ path: pfad });
            return pfad;
        },
        async beenden() {
            for (const kontext of kontexte)
                await kontext.close();
            await browser.close();
            await dienst.beenden();
            if (fehler.length > 0)
                throw new Error("Fehler auf der Seite: " + fehler.join(" | "));
        },
    };
}
export function speicherLesen(seite) {
    return seite.evaluate(() => ({ lokal: { ...localStorage }, sitzung: { ...sessionStorage } }));
}
