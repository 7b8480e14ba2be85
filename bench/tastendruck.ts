// The keystroke benchmark of the practice screen: the page's own work per keystroke, from
// the key's input event to the end of its handling, over a lesson series and over a
// ten-minute copy (whose text window moves along the way), in headless Chromium and in the
// real WebKitGTK window under Xvfb. Every figure is printed beside one 60 Hz frame.
//
//   KLACKERLO_DIST=<builddir>/dist KLACKERLO_PROBE=<builddir>/shell/klackerlo-probe \
//     npx tsx bench/tastendruck.ts [--anschlaege 2000] [--nur chromium|webkit] [--profil]
//
// How a keystroke is measured (the recorder in tastendruck-seite.ts): listeners on the
// window, capturing and bubbling, bracket every listener of the hidden input and of the
// document for the keydown and for the text input ("beforeinput") the key brings; the sum of
// both brackets is the page's work for the key. Chromium gets real key events through CDP
// (playwright's keyboard; characters off its US key table come as Input.insertText, a text
// input without keydown). The WebKitGTK window gets real X key events from xdotool through the
// German layout, so GTK and WebKit's whole event path take part; WebKit typing a copy is bound
// by its frames, so there the real keys cover the first window move and keystrokes dispatched
// from the page (the app's real beforeinput handler) cover the rest. Beside the handlers the
// benchmark measures single keys alone (delivery and the frame after them), idle frames, and
// what one kind of change costs the next frame, as shipped and with the rules it proposes.
import { type CDPSession, type Page } from "playwright-core";
import { harnessStarten } from "../tests/browser/harness.js";
import { Probe, frischeUmgebung, xBefehl, xvfbStarten, type Xvfb } from "../shell/tests/window/harness.js";
import {
  BILD_MS,
  cpuDifferenz,
  cpuMs,
  hoechstens,
  imBild,
  mittel,
  passageDrucken,
  profilInklusiv,
  profilSpitze,
  prozessBaum,
  prozessName,
  quantil,
  type Befund,
  type Profil,
} from "./tastendruck-auswertung.js";
import {
  BILDKOSTEN,
  RUHIG_CSS,
  TAKTAUFLOESUNG,
  VORSCHLAG_CSS,
  VORSCHLAG_PULS_MS,
  leerlaufMessen,
  stilSetzen,
  synthetischTippen,
  type Stoss,
} from "./tastendruck-proben.js";
import {
  ABSCHRIFT_STARTEN,
  KIND_ANLEGEN,
  MESSUNG_BEENDEN,
  MESSUNG_EINBAUEN,
  MESSUNG_STARTEN,
  STARTSEITE_ABWARTEN,
  ZUSTAND,
  lektionOeffnen,
  tippenBis,
  type Anschlag,
  type Aufzeichnung,
  type Bild,
  type Treiber,
  type Zustand,
} from "./tastendruck-seite.js";

function argument(name: string, standard: string): string {
  const i = process.argv.indexOf("--" + name);
  return i >= 0 ? (process.argv[i + 1] ?? standard) : standard;
}

const ANZAHL = Number(argument("anschlaege", "2000"));
const NUR = argument("nur", "");
const PROFIL = process.argv.includes("--profil");
// A lesson with capitals, umlauts and ß: Shift and the German keys take part.
const LEKTION = "Große Buchstaben";
// Chromium types the copy from here on, so its keystrokes cross both window moves (near
// positions 2,200 and 3,600 of a copy text).
const VORLAUF = 1700;
// The real keys WebKit types into the copy, starting 100 before its first window move.
const WEBKIT_ABSCHRIFT = Math.min(ANZAHL, 300);
const VERGLEICH = Math.min(ANZAHL, 300);
const KIND = { "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: "bbbbbbbbbb", name: "Lea" }] }) };

function pause(ms: number): Promise<void> {
  return new Promise((r) => setTimeout(r, ms));
}

/** Runs a passage of real keys with the recorder on; `rundum` measures around the typing. */
async function passage(t: Treiber, titel: string, anzahl: number, rundum?: () => Promise<() => Promise<void>>): Promise<Befund> {
  await t.js(MESSUNG_STARTEN);
  const nachher = await rundum?.();
  const anfang = Date.now();
  const verloren = await tippenBis(t, anzahl);
  const dauer = Date.now() - anfang;
  const a = await t.js<Aufzeichnung>(MESSUNG_BEENDEN);
  const befund = passageDrucken(titel, a);
  const abstand = a.anschlaege.map((x) => x.abstand).filter((x): x is number => x != null);
  console.log(
    `    ${(dauer / befund.anzahl).toFixed(2)} ms wall time per keystroke; keystroke to keystroke median ${imBild(quantil(abstand, 0.5))}, ` +
      `p99 ${imBild(quantil(abstand, 0.99))}; event timeStamp -> handler median ${quantil(a.anschlaege.map((x) => x.warten), 0.5).toFixed(1)} ms` +
      (verloren > 0 ? `; ${verloren} keystrokes never arrived` : ""),
  );
  await nachher?.();
  return befund;
}

function stossDrucken(titel: string, s: Stoss): void {
  console.log(
    `  ${titel}: ${s.zeiten.length} keystrokes dispatched from the page in one task, ${(s.gesamt / s.zeiten.length).toFixed(3)} ms each on average; ` +
      `median ${imBild(quantil(s.zeiten, 0.5))}, p99 ${imBild(quantil(s.zeiten, 0.99))}, max ${imBild(hoechstens(s.zeiten))}` +
      (s.umzuege.length > 0 ? `; window moves ${s.umzuege.length}, worst ${imBild(hoechstens(s.umzuege))}` : ""),
  );
}

interface Einzeln {
  /** Driver's send to the page's keydown (or text input). */
  verzug: number;
  /** Driver's send to the frame after the key. */
  bisBild: number;
  anschlag: Anschlag;
  bild: Bild | null;
}

// Keys one at a time with pauses, so nothing queues: delivery, handling and the frame after.
async function einzelTasten(t: Treiber, anzahl: number): Promise<Einzeln[]> {
  const aus: Einzeln[] = [];
  await t.js(MESSUNG_STARTEN);
  for (let i = 0; i < anzahl; i++) {
    const z = await t.js<Zustand>(ZUSTAND);
    const start = Date.now();
    await t.tippen(z.rest[0] === "\n" || z.rest[0] == null ? " " : z.rest[0]);
    const r = await t.js<{ a: Anschlag | null; b: Bild | null }>(`
      const m = globalThis.klackerloMessung;
      const bis = Date.now() + 10000;
      while (m.bilder.length < ${i + 1} && Date.now() < bis) await new Promise((f) => setTimeout(f, 2));
      return { a: m.anschlaege[${i}] ?? null, b: m.bilder[${i}] ?? null };`);
    if (r.a == null) throw new Error("a single key did not arrive");
    aus.push({ verzug: r.a.wand - start, bisBild: (r.b?.wand ?? NaN) - start, anschlag: r.a, bild: r.b });
    await pause(150);
  }
  await t.js(MESSUNG_BEENDEN);
  return aus;
}

function einzelnDrucken(titel: string, e: Einzeln[]): void {
  const [erste, ...rest] = e;
  if (erste == null) return;
  const handler = (x: Einzeln) => x.anschlag.eingabe + (x.anschlag.taste ?? 0);
  console.log(
    `  ${titel}: first key: send -> keydown ${erste.verzug} ms, handling ${imBild(handler(erste))}, send -> its frame ${erste.bisBild} ms, ` +
      `frame rendering ${imBild(erste.bild?.rendern ?? NaN)}`,
  );
  console.log(
    `    next ${rest.length} keys, 150 ms apart: send -> keydown median ${quantil(rest.map((x) => x.verzug), 0.5)} ms, ` +
      `handling mean ${imBild(mittel(rest.map(handler)))}, send -> frame median ${quantil(rest.map((x) => x.bisBild), 0.5)} ms, ` +
      `frame rendering median ${imBild(quantil(rest.map((x) => x.bild?.rendern ?? NaN), 0.5))}`,
  );
}

async function bildkostenDrucken(t: Treiber, titel: string): Promise<void> {
  const zeile = (k: Record<string, number>) =>
    Object.entries(k)
      .map(([name, ms]) => `${name} ${ms.toFixed(1)}`)
      .join(", ");
  const geliefert = await t.js<Record<string, number>>(BILDKOSTEN);
  await t.js(stilSetzen(VORSCHLAG_CSS));
  const vorschlag = await t.js<Record<string, number>>(BILDKOSTEN);
  await t.js(stilSetzen(""));
  console.log(`  ${titel}, one frame after one change (ms): as shipped: ${zeile(geliefert)}`);
  console.log(`    with the proposed rules: ${zeile(vorschlag)}`);
}

// ——— Chromium ———

async function metriken(cdp: CDPSession): Promise<Record<string, number>> {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return Object.fromEntries(metrics.map((m) => [m.name, m.value]));
}

function layoutZeile(titel: string, vorher: Record<string, number>, nachher: Record<string, number>, anzahl: number): string {
  const d = (name: string) => (nachher[name] ?? 0) - (vorher[name] ?? 0);
  const ms = (name: string) => ((d(name) * 1000) / anzahl).toFixed(3);
  return (
    `    ${titel}: ${(d("LayoutCount") / anzahl).toFixed(3)} layouts and ${(d("RecalcStyleCount") / anzahl).toFixed(3)} style recalcs ` +
    `per keystroke; per keystroke layout ${ms("LayoutDuration")} ms, style ${ms("RecalcStyleDuration")} ms, script ${ms("ScriptDuration")} ms, ` +
    `main-thread tasks ${ms("TaskDuration")} ms`
  );
}

// Around a passage: the CDP counters, and with --profil a CPU profile of the handlers.
function cdpRundum(cdp: CDPSession, titel: string, anzahl: number): () => Promise<() => Promise<void>> {
  return async () => {
    if (PROFIL) {
      await cdp.send("Profiler.enable");
      await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
      await cdp.send("Profiler.start");
    }
    const vorher = await metriken(cdp);
    return async () => {
      console.log(layoutZeile(titel, vorher, await metriken(cdp), anzahl));
      if (!PROFIL) return;
      const { profile } = (await cdp.send("Profiler.stop")) as unknown as { profile: Profil };
      console.log("    CPU profile, self time:");
      for (const zeile of profilSpitze(profile, 12)) console.log("      " + zeile);
      console.log("    inside the input handlers, callees included:");
      for (const zeile of profilInklusiv(profile, ["textEingabe", "tasteAmFeld", "tasteAufSeite"], anzahl, 25)) console.log("      " + zeile);
    };
  };
}

function chromiumTreiber(seite: Page): Treiber {
  return {
    js: <T>(body: string) => seite.evaluate(`(async () => { ${body} })()`) as Promise<T>,
    tippen: (text) => seite.keyboard.type(text),
    zurueck: () => seite.keyboard.press("Backspace"),
  };
}

async function chromiumMessen(): Promise<Befund[]> {
  const h = await harnessStarten();
  const befunde: Befund[] = [];
  try {
    const seite = await h.oeffnen({ lokal: KIND });
    const t = chromiumTreiber(seite);
    await t.js(STARTSEITE_ABWARTEN);
    const cdp = await seite.context().newCDPSession(seite);
    await cdp.send("Performance.enable");
    await t.js(MESSUNG_EINBAUEN);
    console.log(`Headless Chromium (real key events through CDP), clock step ${await t.js<number>(TAKTAUFLOESUNG)} ms`);
    const metrikZeile = "CDP counters, real keys (frames included)";

    await t.js(lektionOeffnen(LEKTION));
    befunde.push(await passage(t, `Lesson "${LEKTION}"`, ANZAHL, cdpRundum(cdp, metrikZeile, ANZAHL)));
    einzelnDrucken("Lesson, single keys", await einzelTasten(t, 11));
    await bildkostenDrucken(t, "Lesson");

    const zeichen = await t.js<number>(ABSCHRIFT_STARTEN);
    const vorher = await metriken(cdp);
    const stoss = await t.js<Stoss>(synthetischTippen(VORLAUF));
    stossDrucken(`Copy (${zeichen} characters in its first window), keystrokes 1-${VORLAUF}`, stoss);
    console.log(layoutZeile("CDP counters, no frame between keystrokes (every layout forced)", vorher, await metriken(cdp), stoss.zeiten.length));
    befunde.push(
      await passage(t, `Copy, keystrokes ${VORLAUF + 1}-${VORLAUF + ANZAHL}`, ANZAHL, cdpRundum(cdp, metrikZeile, ANZAHL)),
    );
    await bildkostenDrucken(t, "Copy");
    await t.js(stilSetzen(VORSCHLAG_CSS));
    await passage(t, `Copy with the proposed rules, ${VERGLEICH} more keystrokes`, VERGLEICH, cdpRundum(cdp, metrikZeile, VERGLEICH));
  } finally {
    await h.beenden();
  }
  return befunde;
}

// ——— WebKitGTK ———

async function fensterId(xvfb: Xvfb): Promise<string> {
  const ids = await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"]);
  const id = ids.trim().split("\n")[0];
  if (id == null || id === "") throw new Error("no window");
  return id;
}

function webkitTreiber(probe: Probe, xvfb: Xvfb): Treiber {
  return {
    js: <T>(body: string) => probe.js<T>(body),
    // xdotool types a newline as the Linefeed keysym, which no text field takes: Return it is.
    tippen: async (text) => {
      const teile = text.split("\n");
      for (const [i, teil] of teile.entries()) {
        if (i > 0) await xBefehl(xvfb, "xdotool", ["key", "Return"]);
        if (teil !== "") await xBefehl(xvfb, "xdotool", ["type", "--delay", "1", "--", teil]);
      }
    },
    zurueck: async () => void (await xBefehl(xvfb, "xdotool", ["key", "BackSpace"])),
  };
}

// CPU time of the program's processes and of the X server, which draws the window in software.
function cpuRundum(probe: Probe, anzahl: number): () => Promise<() => Promise<void>> {
  return async () => {
    const pids = [...prozessBaum(probe.pid()), ...prozessBaum(process.pid).filter((pid) => prozessName(pid) === "Xvfb")];
    const vorher = cpuMs(pids);
    return async () => console.log(`    CPU per keystroke: ${cpuDifferenz(vorher, cpuMs(pids), anzahl)}`);
  };
}

async function leerlauf(t: Treiber, probe: Probe, titel: string, warten = 0): Promise<void> {
  await pause(warten);
  const pids = prozessBaum(probe.pid());
  const vorher = cpuMs(pids);
  await pause(2000);
  const ruhig = cpuDifferenz(vorher, cpuMs(pids), 2, "ms/s");
  const l = await t.js<{ abstaende: number[]; rendern: number[] }>(leerlaufMessen(1000));
  console.log(
    `  Idle, ${titel}: CPU over 2 s ${ruhig}; frames asked for in a rAF loop: interval median ${imBild(quantil(l.abstaende, 0.5))}, ` +
      `rendering median ${imBild(quantil(l.rendern, 0.5))}`,
  );
}

async function webkitMessen(): Promise<Befund[]> {
  const xvfb = await xvfbStarten();
  const umgebung = frischeUmgebung();
  const befunde: Befund[] = [];
  try {
    await xBefehl(xvfb, "setxkbmap", ["-display", xvfb.display, "de"]);
    const probe = await Probe.starten(xvfb, umgebung);
    try {
      const t = webkitTreiber(probe, xvfb);
      await t.js(KIND_ANLEGEN);
      await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", await fensterId(xvfb)]);
      await t.js(MESSUNG_EINBAUEN);
      console.log(`WebKitGTK window under Xvfb (real X keys from xdotool, layout de), clock step ${await t.js<number>(TAKTAUFLOESUNG)} ms`);

      await t.js(lektionOeffnen(LEKTION));
      await pause(300);
      einzelnDrucken("Lesson, single keys", await einzelTasten(t, 11));
      await leerlauf(t, probe, "lesson, as shipped");
      await t.js(stilSetzen(VORSCHLAG_CSS));
      await leerlauf(t, probe, "lesson, proposed rules, the pulse over", VORSCHLAG_PULS_MS);
      await t.js(stilSetzen(RUHIG_CSS));
      await leerlauf(t, probe, "lesson, no animations, transitions or shadows at all");
      await t.js(stilSetzen(""));
      befunde.push(await passage(t, `Lesson "${LEKTION}"`, ANZAHL, cpuRundum(probe, ANZAHL)));
      await bildkostenDrucken(t, "Lesson");
      await t.js(stilSetzen(VORSCHLAG_CSS));
      await passage(t, `Lesson with the proposed rules, ${VERGLEICH} more keystrokes`, VERGLEICH, cpuRundum(probe, VERGLEICH));
      await t.js(stilSetzen(""));

      const zeichen = await t.js<number>(ABSCHRIFT_STARTEN);
      const bisUmzug = zeichen - 800 - 100;
      stossDrucken(`Copy (${zeichen} characters in its first window), keystrokes 1-${bisUmzug}`, await t.js<Stoss>(synthetischTippen(bisUmzug)));
      befunde.push(
        await passage(t, `Copy, keystrokes ${bisUmzug + 1}-${bisUmzug + WEBKIT_ABSCHRIFT}`, WEBKIT_ABSCHRIFT, cpuRundum(probe, WEBKIT_ABSCHRIFT)),
      );
      const weiter = Math.max(0, ANZAHL - WEBKIT_ABSCHRIFT);
      const stoss = await t.js<Stoss>(synthetischTippen(weiter));
      stossDrucken(`Copy, keystrokes ${bisUmzug + WEBKIT_ABSCHRIFT + 1}-${bisUmzug + WEBKIT_ABSCHRIFT + weiter}`, stoss);
      await bildkostenDrucken(t, "Copy");
      await t.js(stilSetzen(VORSCHLAG_CSS));
      await passage(t, `Copy with the proposed rules, ${WEBKIT_ABSCHRIFT} more keystrokes`, WEBKIT_ABSCHRIFT, cpuRundum(probe, WEBKIT_ABSCHRIFT));
    } finally {
      await probe.beenden();
    }
  } finally {
    await xvfb.stoppen();
    umgebung.aufraeumen();
  }
  return befunde;
}

// ——— Run ———

const anfang = Date.now();
console.log(`Keystroke benchmark: ${ANZAHL} keystrokes per passage, figures beside one frame of ${BILD_MS.toFixed(1)} ms`);
const alle: Befund[] = [];
if (NUR !== "webkit") alle.push(...(await chromiumMessen()));
if (NUR !== "chromium") alle.push(...(await webkitMessen()));
const verfehlt = alle.filter((b) => !b.treffer.median || !b.treffer.p99 || !b.treffer.umzug).length;
console.log(`${verfehlt === 0 ? "All targets met" : `${verfehlt} passage(s) missed a target`}; ${((Date.now() - anfang) / 1000).toFixed(0)} s`);
