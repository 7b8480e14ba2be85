/**
 * Records every line of the monster in Mumpel's voice, from the sayings catalog itself,
 * so a line's text and its recording cannot drift apart.
 *
 *   npx tsx assets/stimme/aufnehmen.ts            records what is new or changed
 *   npx tsx assets/stimme/aufnehmen.ts --alle     records everything again
 *   npx tsx assets/stimme/aufnehmen.ts --phoneme  only prints how each line will be read
 *
 * Needs espeak-ng, sox and lame (and mpg123 for the check of each result). Every
 * recording is written under assets/public/stimme/, and assets/stimme/aufnahmen.json
 * remembers the text and the settings each one was made from, how the synthesiser read
 * it, how the decoded result falls silent and the hash of the file: a line whose text
 * and settings have not changed is left alone, so a second run changes no file.
 */
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import {
  copyFileSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  symlinkSync,
  unlinkSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { mp3Lesen } from "../formate/mp3.js";
import { AUSKLANG_GRENZE_DB, ausklangSpitze, probenAus } from "./ausklang.js";
import { aufnahmeListe, sprechtext } from "./zeilen.js";

const HIER = import.meta.dirname;
const ZIEL = resolve(HIER, "../public/stimme");
const VERZEICHNIS = resolve(HIER, "aufnahmen.json");
const STIMME = readFileSync(join(HIER, "mumpel.voice"), "utf8");

/** Speaking rate in words per minute: a little calmer than the synthesiser's 175. */
const TEMPO = 152;
/** The synthesiser's own amplitude; higher values clip with this voice. */
const AMPLITUDE = 50;
/** Target loudness (RMS, dBFS) of every line, and the highest peak allowed. */
const ZIEL_RMS = -20;
const HOECHSTER_PEGEL = -1.5;
/** A limiter with no attack time: it only touches the peaks above -10 dBFS. */
const BEGRENZER = ["compand", "0,0.05", "-90,-90,-10,-10,0,-7.5", "0", "-90", "0.002"];
/** Silence kept before and after the voice, in seconds (the encoder adds a little more). */
const STILLE_VORN = 0.03;
const STILLE_HINTEN = 0.06;
/** Everything above this level counts as voice when the edges are trimmed. */
const SCHWELLE = "-48d";
/**
 * The voice fades out over its last 35 ms, logarithmically (evenly in decibels): trimmed at
 * the threshold, it would otherwise stop in the middle of its sound, which can click. A
 * linear fade leaves its last milliseconds too loud; over 30 ms the fall is so steep that a
 * line ending loud still measures above the limit once decoded.
 */
const AUSKLANG = ["fade", "l", "0", "-0", "0.035"];
/** Mono, variable bit rate for speech, at most 48 kbit/s. */
const LAME = ["--quiet", "-m", "m", "-V", "9", "-B", "48", "--noreplaygain"];

/** Everything besides the text that shapes a recording; a change records every line again. */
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
  AUSKLANG,
  LAME,
});

/** One entry of the record of made recordings. */
interface Eintrag {
  text: string;
  /** The text as the synthesiser got it. */
  gesprochen: string;
  schluessel: string;
  /** The synthesiser's phonemes for the line, pauses included. */
  phoneme: string;
  /** Peak (dBFS) of the decoded file's 10 ms before it falls silent. */
  ausklangDb: number;
  /** SHA-256 of the recording, so the figures above can be told to belong to it. */
  sha256: string;
}

/** The fingerprint of a line as spoken with the current settings. */
function schluesselFuer(gesprochen: string): string {
  return createHash("sha256").update(EINSTELLUNGEN).update("\0").update(gesprochen).digest("hex");
}

/** The record of made recordings; empty when there is none or it cannot be read. */
function verzeichnisLesen(): Record<string, Eintrag> {
  if (!existsSync(VERZEICHNIS)) return {};
  try {
    return JSON.parse(readFileSync(VERZEICHNIS, "utf8")) as Record<string, Eintrag>;
  } catch {
    return {};
  }
}

/** Writes the record of made recordings, unless it would stay the same. */
function verzeichnisSchreiben(eintraege: Record<string, Eintrag>): void {
  const text = JSON.stringify(eintraege, null, 2) + "\n";
  if (!existsSync(VERZEICHNIS) || readFileSync(VERZEICHNIS, "utf8") !== text) writeFileSync(VERZEICHNIS, text);
}

/**
 * espeak-ng finds voice variants only inside its data folder, so a private copy of
 * the folder (links to the system's files) carries the Mumpel variant.
 */
function datenOrdner(arbeit: string): string {
  const system = execFileSync("espeak-ng", ["--version"], { encoding: "utf8" }).match(/Data at: (\S+)/)?.[1];
  if (!system) throw new Error("espeak-ng nennt keinen Datenordner");
  const daten = join(arbeit, "espeak-ng-data");
  mkdirSync(join(daten, "voices", "!v"), { recursive: true });
  for (const eintrag of readdirSync(system)) {
    if (eintrag !== "voices") symlinkSync(join(system, eintrag), join(daten, eintrag));
  }
  for (const eintrag of readdirSync(join(system, "voices"))) {
    if (eintrag !== "!v") symlinkSync(join(system, "voices", eintrag), join(daten, "voices", eintrag));
  }
  writeFileSync(join(daten, "voices", "!v", "mumpel"), STIMME);
  return arbeit;
}

/**
 * Runs sox in its repeatable mode: its dither then draws from a fixed seed, so the
 * same line and settings give the same bytes on every run.
 */
function sox(...args: string[]): void {
  execFileSync("sox", ["-R", ...args]);
}

/** Playing time of a sound file in seconds. */
function dauer(datei: string): number {
  return Number(execFileSync("soxi", ["-D", datei], { encoding: "utf8" }));
}

/** Runs espeak-ng with the Mumpel variant from the private data folder. */
function espeak(pfad: string, args: string[]): string {
  return execFileSync("espeak-ng", [`--path=${pfad}`, "-v", "de+mumpel", ...args], { encoding: "utf8" });
}

/** How the synthesiser reads a line, on one line. */
function phoneme(pfad: string, gesprochen: string): string {
  return espeak(pfad, ["-q", "-x", gesprochen]).replace(/\s+/g, " ").trim();
}

/** The SHA-256 of a file, in hexadecimal. */
function hash(datei: string): string {
  return createHash("sha256").update(readFileSync(datei)).digest("hex");
}

/** The peak of an MP3 file's last 10 ms of sound, decoded the way a player decodes it. */
function ausklang(mp3: string): number {
  const roh = execFileSync("mpg123", ["-q", "-e", "s16", "-m", "-s", mp3], { maxBuffer: 64 * 1024 * 1024 });
  return ausklangSpitze(probenAus(roh), mp3Lesen(new Uint8Array(readFileSync(mp3))).abtastrate);
}

/** The figures of sox's `stats` report, by name. */
function stats(datei: string): Map<string, number> {
  // sox writes its report to standard error.
  const aus = execFileSync("sh", ["-c", 'sox -R "$1" -n stats 2>&1', "sh", datei], { encoding: "utf8" });
  const werte = new Map<string, number>();
  for (const zeile of aus.split("\n")) {
    const m = zeile.match(/^(.+?)\s{2,}(-?[\d.]+|-inf)/);
    if (m?.[1] && m[2]) werte.set(m[1].trim(), m[2] === "-inf" ? -Infinity : Number(m[2]));
  }
  return werte;
}

/** Seconds of silence at the start and the end of a decoded recording. */
function raender(wav: string, arbeit: string): [number, number] {
  const vorn = join(arbeit, "vorn.wav");
  const hinten = join(arbeit, "hinten.wav");
  sox(wav, vorn, "silence", "1", "0.005", SCHWELLE);
  sox(wav, hinten, "reverse", "silence", "1", "0.005", SCHWELLE);
  return [dauer(wav) - dauer(vorn), dauer(wav) - dauer(hinten)];
}

/** Records one line into the served folder; answers its entry and a line of figures for the log. */
function aufnehmen(
  pfad: string,
  arbeit: string,
  id: string,
  gesprochen: string,
): [Omit<Eintrag, "text" | "gesprochen" | "schluessel">, string] {
  const roh = join(arbeit, "roh.wav");
  const getrimmt = join(arbeit, "getrimmt.wav");
  const sauber = join(arbeit, "sauber.wav");
  const gedaempft = join(arbeit, "gedaempft.wav");
  const fertig = join(arbeit, "fertig.wav");
  const mp3 = join(arbeit, id + ".mp3");
  espeak(pfad, ["-a", String(AMPLITUDE), "-s", String(TEMPO), "-w", roh, gesprochen]);
  // Rumble off, edges trimmed to the voice; then its end faded out (the fade needs to know
  // the length, so it reads a file) and both ends padded with a short, even silence.
  const rand = ["silence", "1", "0.005", SCHWELLE];
  sox(roh, getrimmt, "highpass", "70", ...rand, "reverse", ...rand, "reverse");
  sox(getrimmt, sauber, ...AUSKLANG, "pad", String(STILLE_VORN), String(STILLE_HINTEN));
  // Every line at the same loudness: brought to a level 6 dB below the target, its
  // rare sharp peaks caught by a limiter, then lifted to the target.
  const rms = stats(sauber).get("RMS lev dB") ?? -Infinity;
  if (!Number.isFinite(rms)) throw new Error(`${id}: keine Stimme`);
  sox(sauber, gedaempft, "gain", (ZIEL_RMS - 6 - rms).toFixed(2), ...BEGRENZER, "gain", "6");
  // Should a peak still stand too high, the whole line comes down by the excess.
  const spitze = stats(gedaempft).get("Pk lev dB") ?? 0;
  sox(gedaempft, "-b", "16", fertig, "gain", Math.min(0, HOECHSTER_PEGEL - spitze).toFixed(2));
  execFileSync("lame", [...LAME, fertig, mp3]);
  // The encoder's result is decoded again and checked before it is kept.
  const zurueck = join(arbeit, "zurueck.wav");
  execFileSync("mpg123", ["-q", "-w", zurueck, mp3]);
  const [vorn, hinten] = raender(zurueck, arbeit);
  const probe = stats(zurueck);
  const lautheit = probe.get("RMS lev dB") ?? 0;
  const gipfel = probe.get("Pk lev dB") ?? 0;
  if (vorn > 0.15 || hinten > 0.15) throw new Error(`${id}: Stille ${vorn.toFixed(3)} s / ${hinten.toFixed(3)} s`);
  if (gipfel >= -0.1) throw new Error(`${id}: übersteuert`);
  const ausklangDb = Math.round(ausklang(mp3) * 10) / 10;
  if (!(ausklangDb <= AUSKLANG_GRENZE_DB)) throw new Error(`${id}: endet abrupt (${ausklangDb} dB)`);
  const bericht =
    `${id}: ${dauer(zurueck).toFixed(2)} s, RMS ${lautheit.toFixed(1)} dB, Spitze ${gipfel.toFixed(1)} dB, ` +
    `Ränder ${Math.round(vorn * 1000)}/${Math.round(hinten * 1000)} ms, Ausklang ${ausklangDb} dB`;
  const eintrag = { phoneme: phoneme(pfad, gesprochen), ausklangDb, sha256: hash(mp3) };
  copyFileSync(mp3, join(ZIEL, id + ".mp3"));
  unlinkSync(mp3);
  return [eintrag, bericht];
}

function main(): void {
  const alle = process.argv.includes("--alle");
  const nurPhoneme = process.argv.includes("--phoneme");
  const zeilen = aufnahmeListe();
  const arbeit = mkdtempSync(join(tmpdir(), "mumpel-stimme-"));
  try {
    const pfad = datenOrdner(arbeit);
    if (nurPhoneme) {
      for (const z of zeilen) {
        console.log(`${z.id}\n  ${z.text}\n  ${phoneme(pfad, sprechtext(z.text))}`);
      }
      return;
    }
    mkdirSync(ZIEL, { recursive: true });
    const alt = verzeichnisLesen();
    const neu: Record<string, Eintrag> = {};
    let gemacht = 0;
    for (const z of zeilen) {
      const gesprochen = sprechtext(z.text);
      const schluessel = schluesselFuer(gesprochen);
      const datei = join(ZIEL, z.id + ".mp3");
      const bisher = alt[z.id];
      // Kept only when made with the same text and settings, and the file is still the one made.
      if (!alle && bisher?.schluessel === schluessel && existsSync(datei) && bisher.sha256 === hash(datei)) {
        const { phoneme, ausklangDb, sha256 } = bisher;
        neu[z.id] = { text: z.text, gesprochen, schluessel, phoneme, ausklangDb, sha256 };
        continue;
      }
      const [eintrag, bericht] = aufnehmen(pfad, arbeit, z.id, gesprochen);
      console.log(bericht);
      neu[z.id] = { text: z.text, gesprochen, schluessel, ...eintrag };
      gemacht++;
      // Written after every line, so an interrupted run loses none of its work.
      verzeichnisSchreiben({ ...alt, ...neu });
    }
    // Recordings of lines that left the catalog go with them.
    const bekannt = new Set(zeilen.map((z) => z.id + ".mp3"));
    for (const datei of readdirSync(ZIEL)) {
      if (datei.endsWith(".mp3") && !bekannt.has(datei)) {
        rmSync(join(ZIEL, datei));
        console.log(`entfernt: ${datei}`);
      }
    }
    verzeichnisSchreiben(neu);
    console.log(`${gemacht} von ${zeilen.length} Zeilen aufgenommen.`);
  } finally {
    rmSync(arbeit, { recursive: true, force: true });
  }
}

main();
