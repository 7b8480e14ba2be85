// The on-screen benchmark: how long a key takes to reach the screen in the real window under
// Xvfb, what the web process spends on it, and what the page costs while nobody types.
//
//   KLACKERLO_PROBE=<builddir>/shell/klackerlo-probe KLACKERLO_BILDWAECHTER=<builddir>/bench/bildwaechter \
//     npx tsx bench/bildschirm.ts [--nur lektion|abschrift|leerlauf] [--kurz] [--rechtecke] [--groesse 1024x768]
//       [--stil <css file>] [--leerlauf-js <page script>]
//
// xdotool types through the German layout into the window (a lesson with capitals and
// umlauts, then a copy) at 150 ms, 66 ms and 1 ms between keys. The screen watcher
// (bench/bildwaechter.cpp) sees each key press arrive at the window and every rectangle the
// window draws anew (X Damage); a key has reached the screen with the first drawing that
// covers its character on the sheet and comes after its keydown in the page (noted there and
// read back after each stretch of typing) and after the drawing that showed the key before
// it. Web-process CPU per key comes from /proc over each passage. Idle: 10 s on the start
// page (after the greeting's voice), with a lesson open (its pulse over), with the window
// minimised and with a copy running, each as CPU per second and drawings per second.
import { spawn, type ChildProcess } from "node:child_process";
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { Probe, frischeUmgebung, xBefehl, xvfbStarten, type Xvfb } from "../shell/tests/window/harness.js";
import { prozessBaum, prozessName, quantil } from "./tastendruck-auswertung.js";
import { stilSetzen } from "./tastendruck-proben.js";
import { ABSCHRIFT_STARTEN, DIALOG_SCHLIESSEN, lektionOeffnen } from "./tastendruck-seite.js";

function argument(name: string, standard: string): string {
  const i = process.argv.indexOf("--" + name);
  return i >= 0 ? (process.argv[i + 1] ?? standard) : standard;
}

const NUR = argument("nur", "");
// --kurz: only the child's pace and the idle page, for trying a change quickly.
const KURZ = process.argv.includes("--kurz");
// --stil <file>: a style sheet of the benchmark's own put into the page, to compare rules.
const STIL = argument("stil", "");
// --leerlauf-js <body>: page script run before each idle measure with a mode open, to compare.
const LEERLAUF_JS = argument("leerlauf-js", "");
// --groesse <B>x<H>: the window's size (the program opens at 1280 × 820).
const GROESSE = argument("groesse", "");
// --rechtecke: print the rectangles drawn most often per passage.
const LEKTION = "Große Buchstaben";
/** Keys per passage by the time between keys. */
const PASSAGEN: ReadonlyArray<{ abstand: number; anzahl: number }> = KURZ
  ? [{ abstand: 150, anzahl: 40 }]
  : [
      { abstand: 150, anzahl: 60 },
      { abstand: 66, anzahl: 300 },
      { abstand: 1, anzahl: 300 },
    ];
const RECHTECKE = process.argv.includes("--rechtecke");
// --folge: print what is drawn after each of a few keys, in order.
const FOLGE = process.argv.includes("--folge");
// Key codes of the modifiers xdotool presses around a character (Shift, AltGr).
const UMSCHALTER = new Set([50, 62, 92, 108]);

function pause(ms: number): Promise<void> {
  return new Promise((r) => setTimeout(r, ms));
}

interface Rechteck {
  x: number;
  y: number;
  w: number;
  h: number;
}
interface Schaden extends Rechteck {
  t: number;
}

/** The screen watcher: key presses and drawn rectangles of one window, in server order. */
class Waechter {
  tasten: Array<{ t: number; code: number }> = [];
  schaeden: Schaden[] = [];
  private rest = "";
  private constructor(private readonly prozess: ChildProcess) {
    prozess.stdout?.on("data", (d: Buffer) => {
      const text = this.rest + d.toString();
      const zeilen = text.split("\n");
      this.rest = zeilen.pop() ?? "";
      for (const z of zeilen) {
        const f = z.split(" ");
        const t = Number(f[1]) / 1000;
        if (f[0] === "k") this.tasten.push({ t, code: Number(f[2]) });
        else if (f[0] === "d") this.schaeden.push({ t, x: Number(f[2]), y: Number(f[3]), w: Number(f[4]), h: Number(f[5]) });
      }
    });
  }
  static async starten(xvfb: Xvfb, fenster: string): Promise<Waechter> {
    const pfad = process.env["KLACKERLO_BILDWAECHTER"];
    if (pfad === undefined || pfad === "") throw new Error("KLACKERLO_BILDWAECHTER names no watcher");
    const prozess = spawn(pfad, [fenster], { env: { ...process.env, DISPLAY: xvfb.display }, stdio: ["pipe", "pipe", "inherit"] });
    await new Promise<void>((fertig, scheitern) => {
      prozess.stdout?.once("data", () => fertig());
      prozess.on("exit", () => scheitern(new Error("the screen watcher ended")));
    });
    return new Waechter(prozess);
  }
  /** Waits until nothing was drawn for `ruhe` ms (at most `hoechstens` ms). */
  async ruhe(ruhe: number, hoechstens = 30000): Promise<void> {
    const bis = Date.now() + hoechstens;
    for (;;) {
      const n = this.schaeden.length;
      await pause(ruhe);
      if (this.schaeden.length === n || Date.now() > bis) return;
    }
  }
  beenden(): void {
    this.prozess.stdin?.end();
  }
}

// The watcher's clock (CLOCK_MONOTONIC) against the page's Date.now(), taken once here.
const UHR_VERSATZ = Date.now() - Number(process.hrtime.bigint()) / 1e6;

// The page notes, per key, when its keydown came, when the animation frame after it ran and
// where the character typed last stood then (the lines of a copy scroll while it is typed).
const NOTIZEN_EINBAUEN = `
  if (globalThis.klackerloBildNotizen == null) {
    globalThis.klackerloBildNotizen = [];
    const umschalter = new Set(["Shift", "AltGraph", "Control", "Alt", "Meta", "CapsLock"]);
    window.addEventListener("keydown", (e) => {
      if (umschalter.has(e.key)) return;
      const notiz = { taste: Date.now(), bild: NaN, box: null };
      globalThis.klackerloBildNotizen.push(notiz);
      requestAnimationFrame(() => {
        notiz.bild = Date.now();
        const dran = document.querySelector("#zeilen .z.dran");
        const vorher = dran?.previousElementSibling ?? dran?.parentElement?.previousElementSibling?.lastElementChild;
        const r = vorher?.getBoundingClientRect();
        if (r != null) notiz.box = { x: r.x, y: r.y, w: Math.max(1, r.width), h: Math.max(1, r.height) };
      });
    }, true);
  }
  globalThis.klackerloBildNotizen.length = 0;`;
const NOTIZEN_LESEN = `return globalThis.klackerloBildNotizen;`;

function schneidet(a: Rechteck, b: Rechteck): boolean {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/** User plus system CPU time of a process in ms. */
function cpu(pid: number): number {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return ((Number(f[11]) + Number(f[12])) * 1000) / 100;
  } catch {
    return NaN;
  }
}

// The next characters the sheet expects (up to the end of a lesson piece) with their boxes.
const VORAUS = (n: number) => `
  const alle = [...document.querySelectorAll("#zeilen .z")];
  const i = alle.findIndex((z) => z.classList.contains("dran"));
  const vor = i < 0 ? [] : alle.slice(i, i + ${n});
  return {
    dialog: document.getElementById("dialog-ergebnis").open,
    zeichen: vor.map((z) => z.textContent),
    boxen: vor.map((z) => { const r = z.getBoundingClientRect(); return { x: r.x, y: r.y, w: Math.max(1, r.width), h: Math.max(1, r.height) }; }),
  };`;

interface Passage {
  /** Key press to the first drawing that covers its character, per key. */
  bisBild: number[];
  /** The last key of the passage: press to its drawing. */
  letzte: number;
  /** Mean time between key presses. */
  abstand: number;
  cpuJeTaste: number;
  flaeche: number;
  tasten: number;
}

async function tippen(xvfb: Xvfb, text: string, abstand: number): Promise<void> {
  const teile = text.split("\n");
  for (const [i, teil] of teile.entries()) {
    if (i > 0) await xBefehl(xvfb, "xdotool", ["key", "--delay", String(2 * abstand), "Return"]);
    if (teil !== "") await xBefehl(xvfb, "xdotool", ["type", "--delay", String(2 * abstand), "--", teil]);
  }
}

async function passage(probe: Probe, xvfb: Xvfb, w: Waechter, webPid: number, abstand: number, anzahl: number): Promise<Passage> {
  const bisBild: number[] = [];
  const drucke: number[] = [];
  let flaeche = 0;
  let getippt = 0;
  let cpuSumme = 0;
  let letzte = NaN;
  const rechtecke = new Map<string, number>();
  while (getippt < anzahl) {
    const v = await probe.js<{ dialog: boolean; zeichen: string[]; boxen: Rechteck[] }>(VORAUS(Math.min(150, anzahl - getippt)));
    if (v.dialog) {
      await probe.js(DIALOG_SCHLIESSEN);
      await pause(300);
      continue;
    }
    if (v.zeichen.length === 0) {
      await pause(50);
      continue;
    }
    await w.ruhe(120, 3000);
    const tastenVorher = w.tasten.length;
    await probe.js(NOTIZEN_EINBAUEN);
    const cpuVorher = cpu(webPid);
    await tippen(xvfb, v.zeichen.join(""), abstand);
    await w.ruhe(250);
    cpuSumme += cpu(webPid) - cpuVorher;
    const gedrueckt = w.tasten.slice(tastenVorher).filter((k) => !UMSCHALTER.has(k.code));
    const notizen = await probe.js<Array<{ taste: number; bild: number | null; box: Rechteck | null }>>(NOTIZEN_LESEN);
    if (gedrueckt.length !== v.zeichen.length || notizen.length !== gedrueckt.length)
      console.log(`    (${v.zeichen.length} characters typed, ${gedrueckt.length} key presses seen, ${notizen.length} keydowns in the page)`);
    // A key is shown by the first drawing over its character that follows its keydown in the
    // page and is not older than the drawing that showed the key before it. (The page's next animation frame
    // is no bound: when nothing moves, the engine paints a change before it runs the frame's
    // callbacks.)
    let vorige = -Infinity;
    gedrueckt.forEach((k, i) => {
      const box = notizen[i]?.box ?? v.boxen[i];
      const taste = notizen[i]?.taste;
      drucke.push(k.t);
      if (box == null || taste == null || !Number.isFinite(taste)) return;
      // In a burst one drawing may show several keys.
      const ab = Math.max(k.t, taste - UHR_VERSATZ - 1);
      const s = w.schaeden.find((d) => d.t > ab && d.t >= vorige && schneidet(d, box));
      const dt = s == null ? NaN : s.t - k.t;
      if (s != null) vorige = s.t;
      bisBild.push(dt);
      letzte = dt;
    });
    if (FOLGE) {
      // Every drawing after each of the passage's first keys, until the next key.
      for (const [i, k] of gedrueckt.slice(5, 13).entries()) {
        const bis = gedrueckt[i + 6]?.t ?? Infinity;
        const teile = w.schaeden.filter((d) => d.t > k.t && d.t < bis).map((d) => `+${(d.t - k.t).toFixed(0)} ${d.w}x${d.h}+${d.x}+${d.y}`);
        console.log(`    key ${JSON.stringify(v.zeichen[i + 5])}: ${teile.join(", ")}`);
      }
    }
    const erste = gedrueckt[0]?.t ?? Infinity;
    for (const d of w.schaeden) {
      if (d.t <= erste) continue;
      flaeche += d.w * d.h;
      const name = `${d.w}x${d.h}+${d.x}+${d.y}`;
      rechtecke.set(name, (rechtecke.get(name) ?? 0) + 1);
    }
    getippt += gedrueckt.length;
    // A lesson piece ends: the next one follows 320 ms later.
    await pause(400);
  }
  if (RECHTECKE) {
    const oft = [...rechtecke].sort((a, b) => b[1] - a[1]).slice(0, 8);
    console.log("    drawn most often: " + oft.map(([r, n]) => `${r} ×${n}`).join(", "));
    if (FOLGE && oft[0] != null) {
      const name = oft[0][0];
      const zeiten = w.schaeden.filter((d) => `${d.w}x${d.h}+${d.x}+${d.y}` === name).map((d) => d.t);
      const gross = w.schaeden.filter((d) => d.t > (drucke[0] ?? 0) && d.t < (drucke.at(-1) ?? 0) + 300 && d.w * d.h > 300000);
      console.log("    large: " + gross.map((d) => { const vor = drucke.filter((t) => t < d.t); return `${d.w}x${d.h}+${d.x}+${d.y} at +${(d.t - (vor.at(-1) ?? 0)).toFixed(0)} after key ${vor.length}`; }).join("; "));
      console.log(`    ${name}: ${zeiten.length} drawings from ${zeiten[0]?.toFixed(0)} to ${zeiten.at(-1)?.toFixed(0)}; keys from ${drucke[0]?.toFixed(0)} to ${drucke.at(-1)?.toFixed(0)}`);
    }
  }
  const abstaende = drucke.slice(1).map((t, i) => t - (drucke[i] ?? t)).filter((x) => x < 1000);
  return {
    bisBild,
    letzte,
    abstand: abstaende.reduce((a, b) => a + b, 0) / Math.max(1, abstaende.length),
    cpuJeTaste: cpuSumme / Math.max(1, getippt),
    flaeche: flaeche / Math.max(1, getippt),
    tasten: getippt,
  };
}

function passageDrucken(titel: string, soll: number, p: Passage): string {
  const gueltig = p.bisBild.filter((x) => Number.isFinite(x));
  const zeile =
    `  ${titel}, ${soll} ms between keys (measured ${p.abstand.toFixed(1)}), ${p.tasten} keys: key -> on screen median ${quantil(gueltig, 0.5).toFixed(1)} ms, ` +
    `p90 ${quantil(gueltig, 0.9).toFixed(1)} ms, max ${Math.max(...gueltig).toFixed(1)} ms, last key ${p.letzte.toFixed(1)} ms` +
    (gueltig.length < p.bisBild.length ? ` (${p.bisBild.length - gueltig.length} never drawn)` : "") +
    `; web process CPU ${p.cpuJeTaste.toFixed(1)} ms per key; drawn ${(p.flaeche / 1000).toFixed(0)} kpx per key`;
  console.log(zeile);
  return zeile;
}

async function leerlauf(w: Waechter, pids: { web: number; ui: number }, titel: string): Promise<string> {
  const n = w.schaeden.length;
  const web = cpu(pids.web);
  const ui = cpu(pids.ui);
  const anfang = Date.now();
  await pause(10000);
  const s = (Date.now() - anfang) / 1000;
  const neu = w.schaeden.slice(n);
  const zeile =
    `  Idle, ${titel}, 10 s: web process ${((cpu(pids.web) - web) / s / 10).toFixed(2)} % of a core, program ${((cpu(pids.ui) - ui) / s / 10).toFixed(2)} %; ` +
    `${(neu.length / s).toFixed(1)} drawings per second, ${(neu.reduce((a, d) => a + d.w * d.h, 0) / s / 1000).toFixed(0)} kpx per second`;
  console.log(zeile);
  return zeile;
}

const anfang = Date.now();
const xvfb = await xvfbStarten();
const umgebung = frischeUmgebung();
mkdirSync(umgebung.appDaten, { recursive: true });
writeFileSync(join(umgebung.appDaten, "klackerlo.json"), JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: "bench0", name: "Lea" }] }) }));
const zeilen: string[] = [];
try {
  await xBefehl(xvfb, "setxkbmap", ["-display", xvfb.display, "de"]);
  const probe = await Probe.starten(xvfb, umgebung);
  try {
    await probe.js(`await new Promise((f) => { const p = () => document.getElementById("startseite")?.hidden === false ? f() : setTimeout(p, 20); p(); });`);
    if (GROESSE !== "") {
      const [breite, hoehe] = GROESSE.split("x").map(Number);
      await probe.groesse(breite ?? 1280, hoehe ?? 820);
      await pause(1000);
    }
    const fenster = (await xBefehl(xvfb, "xdotool", ["search", "--onlyvisible", "--name", "^Klackerlo$"])).trim().split("\n")[0] ?? "";
    await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", fenster]);
    const web = prozessBaum(probe.pid()).find((pid) => prozessName(pid).startsWith("WebKitWebProc"));
    if (web == null) throw new Error("no web process");
    const pids = { web, ui: probe.pid() };
    const w = await Waechter.starten(xvfb, fenster);
    console.log(`On-screen benchmark in the real window under Xvfb ${xvfb.display} (layout de, xdotool), renderer ${process.env["WEBKIT_DISABLE_DMABUF_RENDERER"] === "0" ? "default" : "the program's choice"}`);
    if (STIL !== "") await probe.js(stilSetzen(readFileSync(STIL, "utf8")));
    // Mumpel's greeting is spoken first.
    await pause(6000);
    zeilen.push(await leerlauf(w, pids, "start page"));
    if (NUR !== "abschrift") {
      await probe.js(lektionOeffnen(LEKTION));
      await pause(500);
      for (const { abstand, anzahl } of NUR === "leerlauf" ? [] : PASSAGEN) zeilen.push(passageDrucken(`Lesson "${LEKTION}"`, abstand, await passage(probe, xvfb, w, web, abstand, anzahl)));
      await pause(5000);
      if (LEERLAUF_JS !== "") await probe.js(LEERLAUF_JS);
      zeilen.push(await leerlauf(w, pids, "lesson open, nobody typing"));
      // A window manager unmaps a minimised window.
      await xBefehl(xvfb, "xdotool", ["windowunmap", "--sync", fenster]);
      zeilen.push(await leerlauf(w, pids, "lesson open, window minimised (unmapped)"));
      await xBefehl(xvfb, "xdotool", ["windowmap", "--sync", fenster]);
      await xBefehl(xvfb, "xdotool", ["windowfocus", "--sync", fenster]);
      await pause(1000);
    }
    if (NUR !== "lektion" && NUR !== "leerlauf") {
      await probe.js(ABSCHRIFT_STARTEN);
      await pause(500);
      for (const { abstand, anzahl } of PASSAGEN) zeilen.push(passageDrucken("Copy", abstand, await passage(probe, xvfb, w, web, abstand, anzahl)));
      await pause(5000);
      if (LEERLAUF_JS !== "") await probe.js(LEERLAUF_JS);
      zeilen.push(await leerlauf(w, pids, "copy running, nobody typing"));
    }
    w.beenden();
  } finally {
    await probe.beenden();
  }
} finally {
  await xvfb.stoppen();
  umgebung.aufraeumen();
}
console.log(`Targets: on screen <= 33 ms at 150 ms; CPU <= 25 ms per key; last of 300 keys at 66 ms <= 100 ms; idle <= 1 % (start page 0). ${((Date.now() - anfang) / 1000).toFixed(0)} s`);
