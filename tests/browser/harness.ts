// Shared helpers for the browser suites: the built document served on 127.0.0.1, driven in
// Debian's headless Chromium through playwright-core.
//
// Use:
//   const h = await harnessStarten();          // in beforeAll
//   const seite = await h.oeffnen({ lokal: { "klackerlo:kinder:v1": "…" }, sitzung: {} });
//   await h.bildschirmfoto(seite, "name");      // PNG under BILDER_DIR (default /tmp/klackerlo-bilder)
//   h.oeffnen({ kontext: (k) => dienst.einbauen(k) })  // the page as inside the host (host-nachbildung.ts)
//   await h.beenden();                          // in afterAll
//
// KLACKERLO_DIST names the built document (CTest passes the build tree's dist/).
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { chromium, type Browser, type BrowserContext, type Page } from "playwright-core";
import { build } from "vite";
import { afterAll, beforeAll } from "vitest";
import type * as Kern from "../../core/index.js";
import type * as Fenster from "../../ui/blatt/fenster.js";
import type * as Tastatur from "../../ui/tastatur/tastatur.dom.js";
import type * as Anzeige from "../../ui/blatt/textanzeige.dom.js";
import { dienstStarten, LEERE_SEITE, type Dienst } from "./server.js";

/** The window size of the program at start. */
export const FENSTER = { width: 1280, height: 820 };

/** Storage state to put in place before the document's first script runs. */
export interface Vorbereitung {
  /** Local storage pairs. */
  lokal?: Record<string, string>;
  /** Session storage pairs. */
  sitzung?: Record<string, string>;
  /** Window size; default 1280 × 820. */
  groesse?: { width: number; height: number };
  /** Path of the document to open; default "/". */
  pfad?: string;
  /** Runs on the new browser context before anything is opened (init scripts, bindings). */
  kontext?: (kontext: BrowserContext) => Promise<void>;
  /** Uncaught page errors this test expects; any other one fails the suite at the end. */
  erwarteteFehler?: RegExp;
}

/** A running harness: server, browser and helpers. */
export interface Harness {
  adresse: string;
  oeffnen(vorbereitung?: Vorbereitung): Promise<Page>;
  bildschirmfoto(seite: Page, name: string): Promise<string>;
  beenden(): Promise<void>;
}

function chromiumPfad(): string {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("which", ["chromium"], { encoding: "utf8" }).trim();
}

/** Starts the server over the built document and a headless Chromium. */
export async function harnessStarten(): Promise<Harness> {
  const dist = resolve(process.env.KLACKERLO_DIST ?? join(import.meta.dirname, "../../dist"));
  const bilder = process.env.BILDER_DIR ?? "/tmp/klackerlo-bilder";
  const dienst: Dienst = await dienstStarten(dist);
  const browser: Browser = await chromium.launch({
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
  const kontexte: BrowserContext[] = [];
  const fehler: string[] = [];

  return {
    adresse: dienst.adresse,
    async oeffnen(vorbereitung: Vorbereitung = {}): Promise<Page> {
      const kontext = await browser.newContext({ viewport: vorbereitung.groesse ?? FENSTER, locale: "de-DE" });
      kontexte.push(kontext);
      await vorbereitung.kontext?.(kontext);
      const seite = await kontext.newPage();
      seite.on("pageerror", (f) => {
        if (!vorbereitung.erwarteteFehler?.test(f.message)) fehler.push(f.message);
      });
      // Storage belongs to the origin: fill it on an empty page there, then open the document.
      await seite.goto(dienst.adresse + LEERE_SEITE);
      await seite.evaluate(
        ({ lokal, sitzung }) => {
          for (const [k, v] of Object.entries(lokal)) localStorage.setItem(k, v);
          for (const [k, v] of Object.entries(sitzung)) sessionStorage.setItem(k, v);
        },
        { lokal: vorbereitung.lokal ?? {}, sitzung: vorbereitung.sitzung ?? {} },
      );
      await seite.goto(dienst.adresse + (vorbereitung.pfad ?? "/"));
      return seite;
    },
    async bildschirmfoto(seite: Page, name: string): Promise<string> {
      mkdirSync(bilder, { recursive: true });
      const pfad = join(bilder, name + ".png");
      await seite.screenshot({ path: pfad });
      return pfad;
    },
    async beenden(): Promise<void> {
      for (const kontext of kontexte) await kontext.close();
      await browser.close();
      await dienst.beenden();
      if (fehler.length > 0) throw new Error("Fehler auf der Seite: " + fehler.join(" | "));
    },
  };
}

/** Local and session storage of the page as plain objects. */
export function speicherLesen(seite: Page): Promise<{ lokal: Record<string, string>; sitzung: Record<string, string> }> {
  return seite.evaluate(() => ({ lokal: { ...localStorage }, sitzung: { ...sessionStorage } }));
}

/**
 * One harness for a whole test file: started before its first test and ended after its last.
 * Call it once at the top of the file; the harness it returns works inside the tests.
 */
export function harnessFuerDatei(): Harness {
  let laufend: Harness | undefined;
  beforeAll(async () => {
    laufend = await harnessStarten();
  });
  afterAll(async () => {
    await laufend?.beenden();
  });
  const da = (): Harness => {
    if (laufend == null) throw new Error("Der Harness läuft noch nicht");
    return laufend;
  };
  return {
    get adresse() {
      return da().adresse;
    },
    oeffnen: (vorbereitung) => da().oeffnen(vorbereitung),
    bildschirmfoto: (seite, name) => da().bildschirmfoto(seite, name),
    beenden: () => da().beenden(),
  };
}

/** The id of the one child most suites start with. */
export const KIND_ID = "aaaaaaaaaa";

/** Local storage with the profile list of that one child, "Lea". */
export const EIN_KIND: Record<string, string> = {
  "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: KIND_ID, name: "Lea" }] }),
};

/** The local-storage key of a record of that child. */
export function kindSchluessel(name: string): string {
  return `klackerlo:kind:${KIND_ID}:${name}:v1`;
}

/** Opens the page for "Lea" with these records of hers and, if given, leaves the start page for a mode. */
export async function kindOeffnen(
  h: Harness,
  records: Record<string, string> = {},
  modus?: "frei" | "lektion" | "abschrift",
): Promise<Page> {
  const lokal: Record<string, string> = { ...EIN_KIND };
  for (const [name, wert] of Object.entries(records)) lokal[kindSchluessel(name)] = wert;
  const seite = await h.oeffnen({ lokal });
  await seite.locator("#startseite").waitFor({ state: "visible" });
  if (modus != null) await seite.locator(`.rubrik[data-modus="${modus}"]`).click();
  return seite;
}

// The view modules on their own: the text display, the on-screen keyboard and the finger bar
// bundled into one script for an empty page (window.Ansicht), with the elements they draw into.
export type Ansicht = typeof Kern & typeof Fenster & typeof Tastatur & typeof Anzeige;
declare global {
  interface Window {
    Ansicht: Ansicht;
  }
}

// Lines of a fixed font in a low scrolling area, as the sheet has them, so wrapping and
// scrolling happen within a few hundred characters.
const STIL = `
  .zeilen { height: 140px; width: 420px; overflow: auto; }
  .zeile { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; font: 20px/1.75 monospace; }
`;

export async function ansichtBuendeln(): Promise<string> {
  const wurzel = resolve(import.meta.dirname, "../..");
  const ordner = mkdtempSync(join(tmpdir(), "klackerlo-ansicht-"));
  try {
    const eintrag = join(ordner, "eintrag.ts");
    writeFileSync(
      eintrag,
      ["core/index.ts", "ui/blatt/fenster.ts", "ui/tastatur/tastatur.dom.ts", "ui/blatt/textanzeige.dom.ts"]
        .map((datei) => `export * from ${JSON.stringify(join(wurzel, datei))};`)
        .join("\n"),
    );
    const ergebnis = await build({
      configFile: false,
      root: ordner,
      logLevel: "silent",
      publicDir: false,
      build: { write: false, minify: false, target: "es2022", lib: { entry: eintrag, formats: ["iife"], name: "Ansicht" } },
    });
    const ausgabe = Array.isArray(ergebnis) ? ergebnis[0] : ergebnis;
    if (ausgabe === undefined || !("output" in ausgabe)) throw new Error("Bündeln ohne Ergebnis");
    const stueck = ausgabe.output[0];
    if (stueck.type !== "chunk") throw new Error("Bündeln ohne Skript");
    return stueck.code;
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
}

export async function seiteMitAnsicht(h: Harness, skript: string): Promise<Page> {
  const seite = await h.oeffnen({ pfad: LEERE_SEITE });
  await seite.addStyleTag({ content: STIL });
  await seite.addScriptTag({ content: skript });
  await seite.evaluate(() => {
    const zeilen = document.createElement("div");
    zeilen.id = "zeilen";
    zeilen.className = "zeilen";
    const tastatur = document.createElement("div");
    tastatur.id = "tastatur";
    const leiste = document.createElement("div");
    leiste.id = "finger-leiste";
    document.body.append(zeilen, tastatur, leiste);
  });
  return seite;
}
