import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync, copyFileSync, unlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { aufnahmeListe, sprechtext } from "./zeilen.js";
const HIER = import.meta.dirname;
const ZIEL = resolve(HIER, "../public/stimme");
const VERZEICHNIS = resolve(HIER, "aufnahmen.json");
const STIMME = readFileSync(join(HIER, "mumpel.voice"), "utf8");
const TEMPO = 152;
const AMPLITUDE = 50;
const ZIEL_RMS = -20;
const HOECHSTER_PEGEL = -1.5;
const BEGRENZER = ["compand", "0,0.05", "-90,-90,-10,-10,0,-7.5", "0", "-90", "0.002"];
const STILLE_VORN = 0.03;
const STILLE_HINTEN = 0.06;
const SCHWELLE = "-48d";
const LAME = ["--quiet", "-m", "m", "-V", "9", "-B", "48", "--noreplaygain"];
const EINSTELLUNGEN = JSON.stringify({
    stimme: STIMME,
    TEMPO,
    AMPLITUDE,
    ZIEL_RMS,
    HOECHSTER_PEGEL,
    BEGRENZER,
    STILLE_VORN,
    STILLE_HINTEN,
    SCHWELLE,
    LAME,
});
function schluesselFuer(gesprochen) {
    return createHash("sha256").update(EINSTELLUNGEN).update("\0").update(gesprochen).digest("hex");
}
function verzeichnisLesen() {
    if (!existsSync(VERZEICHNIS))
        return {};
    try {
        return JSON.parse(readFileSync(VERZEICHNIS, "utf8"));
    }
    catch {
        return {};
    }
}
function datenOrdner(arbeit) {
    const system = execFileSync("espeak-ng", ["--version"], { encoding: "utf8" }).match(/Data at: (\S+)/)?.[1];
    if (!system)
        throw new Error("espeak-ng nennt keinen Datenordner");
    const daten = join(arbeit, "espeak-ng-data");
    mkdirSync(join(daten, "voices", "!v"), { recursive: true });
    for (const eintrag of readdirSync(system)) {
        if (eintrag !== "voices")
            symlinkSync(join(system, eintrag), join(daten, eintrag));
    }
    for (const eintrag of readdirSync(join(system, "voices"))) {
        if (eintrag !== "!v")
            symlinkSync(join(system, "voices", eintrag), join(daten, "voices", eintrag));
    }
    writeFileSync(join(daten, "voices", "!v", "mumpel"), STIMME);
    return arbeit;
}
function espeak(pfad, args) {
    return execFileSync("espeak-ng", [`--path=${pfad}`, "-v", "de+mumpel", ...args], { encoding: "utf8" });
}
function stats(datei) {
    const aus = execFileSync("sh", ["-c", 'sox -R "$1" -n stats 2>&1', "sh", datei], { encoding: "utf8" });
    const werte = new Map();
    for (const zeile of aus.split("\n")) {
        const m = zeile.match(/^(.+?)\s{2,}(-?[\d.]+|-inf)/);
        if (m?.[1] && m[2])
            werte.set(m[1].trim(), m[2] === "-inf" ? -Infinity : Number(m[2]));
    }
    return werte;
}
function raender(wav, arbeit) {
    const gesamt = Number(execFileSync("soxi", ["-D", wav], { encoding: "utf8" }));
    const vorn = join(arbeit, "vorn.wav");
    const hinten = join(arbeit, "hinten.wav");
    execFileSync("sox", ["-R", wav, vorn, "silence", "1", "0.005", SCHWELLE]);
    execFileSync("sox", ["-R", wav, hinten, "reverse", "silence", "1", "0.005", SCHWELLE]);
    return [gesamt - Number(execFileSync("soxi", ["-D", vorn], { encoding: "utf8" })), gesamt - Number(execFileSync("soxi", ["-D", hinten], { encoding: "utf8" }))];
}
function aufnehmen(pfad, arbeit, id, gesprochen) {
    const roh = join(arbeit, "roh.wav");
    const sauber = join(arbeit, "sauber.wav");
    const gedaempft = join(arbeit, "gedaempft.wav");
    const fertig = join(arbeit, "fertig.wav");
    const mp3 = join(arbeit, id + ".mp3");
    espeak(pfad, ["-a", String(AMPLITUDE), "-s", String(TEMPO), "-w", roh, gesprochen]);
    execFileSync("sox", ["-R", roh, sauber, "highpass", "70", "silence", "1", "0.005", SCHWELLE, "reverse", "silence", "1", "0.005", SCHWELLE, "reverse", "pad", String(STILLE_VORN), String(STILLE_HINTEN)]);
    const rms = stats(sauber).get("RMS lev dB") ?? -Infinity;
    if (!Number.isFinite(rms))
        throw new Error(`${id}: keine Stimme`);
    execFileSync("sox", ["-R", sauber, gedaempft, "gain", (ZIEL_RMS - 6 - rms).toFixed(2), ...BEGRENZER, "gain", "6"]);
    const spitze = stats(gedaempft).get("Pk lev dB") ?? 0;
    execFileSync("sox", ["-R", gedaempft, "-b", "16", fertig, "gain", Math.min(0, HOECHSTER_PEGEL - spitze).toFixed(2)]);
    execFileSync("lame", [...LAME, fertig, mp3]);
    const zurueck = join(arbeit, "zurueck.wav");
    execFileSync("mpg123", ["-q", "-w", zurueck, mp3]);
    const [vorn, hinten] = raender(zurueck, arbeit);
    const probe = stats(zurueck);
    if (vorn > 0.15 || hinten > 0.15)
        throw new Error(`${id}: Stille ${vorn.toFixed(3)} s / ${hinten.toFixed(3)} s`);
    if ((probe.get("Pk lev dB") ?? 0) >= -0.1)
        throw new Error(`${id}: übersteuert`);
    const bericht = `${id}: ${(Number(execFileSync("soxi", ["-D", zurueck], { encoding: "utf8" }))).toFixed(2)} s, RMS ${(probe.get("RMS lev dB") ?? 0).toFixed(1)} dB, Spitze ${(probe.get("Pk lev dB") ?? 0).toFixed(1)} dB, Ränder ${Math.round(vorn * 1000)}/${Math.round(hinten * 1000)} ms`;
    copyFileSync(mp3, join(ZIEL, id + ".mp3"));
    unlinkSync(mp3);
    return bericht;
}
function main() {
    const alle = process.argv.includes("--alle");
    const nurPhoneme = process.argv.includes("--phoneme");
    const zeilen = aufnahmeListe();
    const arbeit = mkdtempSync(join(tmpdir(), "mumpel-stimme-"));
    try {
        const pfad = datenOrdner(arbeit);
        if (nurPhoneme) {
            for (const z of zeilen) {
                console.log(`${z.id}\n  ${z.text}\n  ${espeak(pfad, ["-q", "-x", sprechtext(z.text)]).replace(/\s+/g, " ").trim()}`);
            }
            return;
        }
        mkdirSync(ZIEL, { recursive: true });
        const alt = verzeichnisLesen();
        const neu = {};
        let gemacht = 0;
        for (const z of zeilen) {
            const gesprochen = sprechtext(z.text);
            const schluessel = schluesselFuer(gesprochen);
            const datei = join(ZIEL, z.id + ".mp3");
            if (!alle && alt[z.id]?.schluessel === schluessel && existsSync(datei)) {
                neu[z.id] = { text: z.text, schluessel };
                continue;
            }
            console.log(aufnehmen(pfad, arbeit, z.id, gesprochen));
            neu[z.id] = { text: z.text, schluessel };
            gemacht++;
        }
        const bekannt = new Set(zeilen.map((z) => z.id + ".mp3"));
        for (const datei of readdirSync(ZIEL)) {
            if (datei.endsWith(".mp3") && !bekannt.has(datei)) {
                rmSync(join(ZIEL, datei));
                console.log(`entfernt: ${datei}`);
            }
        }
        const text = JSON.stringify(neu, null, 2) + "\n";
        if (!existsSync(VERZEICHNIS) || readFileSync(VERZEICHNIS, "utf8") !== text)
            writeFileSync(VERZEICHNIS, text);
        console.log(`${gemacht} von ${zeilen.length} Zeilen aufgenommen.`);
    }
    finally {
        rmSync(arbeit, { recursive: true, force: true });
    }
}
main();
