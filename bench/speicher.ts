// Where the program's memory goes: the anonymous memory of each of its processes against
// the bare window with only the shared-memory renderer, the web process's anonymous memory
// by kind of mapping, and what the page holds (pictures with the size they are decoded at
// and the size they are shown at, fonts loaded, elements, loaded resources). Measured on
// the start page and again with a lesson open, each 3 s after painting, so it can be read
// beside bench/start.ts.
//
//   npx tsx bench/speicher.ts --programm <klackerlo-probe> --vergleich <bare-webkit-window>
//                             [--runden 3] [--env NAME=WERT ...] [--warten 3000]
//                             [--einstellungen '{"stimme":{"an":false,"lautstaerke":0.8}}'] [--js <page script>]
//
// --env passes a variable to the program and to the bare window, to try engine settings
// (a JSC_ option reaches the web process too).
import { spawn } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { argument, zusatzUmgebung } from "./aufruf.js";
import { prozessBaum } from "./tastendruck-auswertung.js";
import { ABWARTEN, Probe, frischeUmgebung, xvfbStarten, type Umgebung, type Xvfb } from "../shell/tests/window/harness.js";

/** The role of a process of the tree: the program itself or one of the engine's. */
function rolle(pid: number, wurzel: number): string {
  if (pid === wurzel) return "ui";
  const befehl = readFileSync(`/proc/${pid}/cmdline`, "utf8");
  if (befehl.includes("WebKitWebProcess")) return "web";
  if (befehl.includes("WebKitNetworkProcess")) return "network";
  return "other";
}

/**
 * The kind of one mapping, from its name, permissions and size: what the engine's
 * allocators, the JIT, the threads and the libraries each hold of anonymous memory.
 */
function mappingArt(name: string, rechte: string, groesseKb: number): string {
  if (name === "[heap]") return "malloc heap (brk)";
  if (name === "[stack]") return "main stack";
  if (name.startsWith("[anon:")) return name;
  if (name.startsWith("/memfd:") || name.startsWith("/dev/shm")) return "shared memory";
  if (name !== "" && !name.startsWith("[")) {
    const datei = name.split("/").pop() ?? name;
    return "library data: " + datei.replace(/\.so[.\d]*$/, "");
  }
  if (rechte.includes("x")) return "JIT code";
  // glibc's arenas for other threads are reserved in 64 MB steps; thread stacks are 8 MB.
  if (groesseKb === 8192 || groesseKb === 8196) return "thread stacks";
  if (groesseKb >= 65536 - 4096 && groesseKb <= 65536) return "malloc arenas (threads)";
  return "anonymous mappings";
}

/** Anonymous kB of a process by kind of mapping. */
function mappingsKb(pid: number): Map<string, number> {
  const arten = new Map<string, number>();
  let art = "";
  for (const zeile of readFileSync(`/proc/${pid}/smaps`, "utf8").split("\n")) {
    const kopf = zeile.match(/^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \S+\s*(.*)$/);
    if (kopf) {
      const groesseKb = (parseInt(kopf[2] ?? "0", 16) - parseInt(kopf[1] ?? "0", 16)) / 1024;
      art = mappingArt((kopf[4] ?? "").trim(), kopf[3] ?? "", groesseKb);
      continue;
    }
    const anon = zeile.match(/^Anonymous:\s+(\d+) kB/);
    if (anon) arten.set(art, (arten.get(art) ?? 0) + Number(anon[1]));
  }
  return arten;
}

/** User and system processor time of a process so far, in ms. */
function cpuMs(pid: number): number {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const felder = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return ((Number(felder[11]) + Number(felder[12])) * 1000) / 100;
  } catch {
    return NaN;
  }
}

interface Prozess {
  rolle: string;
  anonKb: number;
  pssKb: number;
  arten: Map<string, number>;
}

function baumMessen(wurzel: number): Prozess[] {
  const ergebnis: Prozess[] = [];
  for (const pid of prozessBaum(wurzel)) {
    try {
      const text = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
      ergebnis.push({
        rolle: rolle(pid, wurzel),
        pssKb: Number(text.match(/^Pss:\s+(\d+) kB/m)?.[1] ?? 0),
        anonKb: Number(text.match(/^Pss_Anon:\s+(\d+) kB/m)?.[1] ?? 0),
        arten: mappingsKb(pid),
      });
    } catch {
      // Ended meanwhile.
    }
  }
  return ergebnis;
}

/** What the page holds, read in the page. */
interface Seite {
  bilder: Array<{ src: string; natuerlich: string; gezeigt: string; dekodiertKb: number }>;
  schriften: string[];
  elemente: number;
  ressourcen: number;
}

const SEITE_LESEN = `
  const dpr = devicePixelRatio;
  const gesehen = new Set();
  const bilder = [];
  for (const b of document.images) {
    if (!b.complete || b.naturalWidth === 0) continue;
    const r = b.getBoundingClientRect();
    const src = new URL(b.currentSrc || b.src).pathname;
    // A picture is decoded once it is drawn: count each shown one once.
    const neu = r.width > 0 && !gesehen.has(src);
    if (r.width > 0) gesehen.add(src);
    bilder.push({
      src,
      natuerlich: b.naturalWidth + "x" + b.naturalHeight,
      gezeigt: r.width > 0 ? Math.round(r.width * dpr) + "x" + Math.round(r.height * dpr) : "hidden",
      dekodiertKb: neu ? Math.round((b.naturalWidth * b.naturalHeight * 4) / 1024) : 0,
    });
  }
  const schriften = [...document.fonts].filter((f) => f.status === "loaded").map((f) => f.family + " " + f.weight + (f.unicodeRange !== "U+0-10FFFF" ? " " + f.unicodeRange : ""));
  return { bilder, schriften, elemente: document.getElementsByTagName("*").length, ressourcen: performance.getEntriesByType("resource").length };`;

// One child, so the program opens on the start page; --einstellungen gives its settings
// record (as stored), for example to compare a page without the greeting's voice.
function kinderAnlegen(umgebung: Umgebung, einstellungen: string | undefined): void {
  mkdirSync(umgebung.appDaten, { recursive: true });
  writeFileSync(join(umgebung.appDaten, "klackerlo.json"), JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: "bench0", name: "Lina" }] }) }));
  if (einstellungen !== undefined) writeFileSync(join(umgebung.appDaten, "kind-bench0.json"), JSON.stringify({ "klackerlo:einstellungen:v1": einstellungen }));
}

const warten = (ms: number) => new Promise((r) => setTimeout(r, ms));

async function bareMessen(pfad: string, xvfb: Xvfb, umgebung: Umgebung, extra: Record<string, string>, nachMs: number): Promise<Prozess[]> {
  const kind = spawn(pfad, [], {
    env: { PATH: process.env["PATH"] ?? "/usr/bin:/bin", DISPLAY: xvfb.display, HOME: umgebung.home, XDG_DATA_HOME: umgebung.daten, NO_AT_BRIDGE: "1", DBUS_SESSION_BUS_ADDRESS: "disabled:", WEBKIT_DISABLE_DMABUF_RENDERER: "1", ...extra },
    stdio: ["pipe", "pipe", "ignore"],
  });
  const ende = new Promise<void>((fertig) => kind.on("exit", () => fertig()));
  await new Promise<void>((fertig) => {
    let text = "";
    kind.stdout.on("data", (d: Buffer) => {
      text += d.toString();
      if (text.includes('"gemalt"')) fertig();
    });
  });
  await warten(nachMs);
  const ergebnis = baumMessen(kind.pid ?? -1);
  kind.stdin.write("x\n");
  await ende;
  await warten(1500);
  return ergebnis;
}

const GEMALT = (id: string) => `
  ${ABWARTEN(`(() => { const e = document.getElementById(${JSON.stringify(id)}); return e !== null && !e.hidden && e.childElementCount > 0; })()`)}
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));`;

async function programmMessen(xvfb: Xvfb, umgebung: Umgebung, extra: Record<string, string>, nachMs: number) {
  const probe = await Probe.starten(xvfb, umgebung, extra);
  await probe.js(GEMALT("startseite"));
  if (SEITEN_JS !== "") await probe.js(SEITEN_JS);
  await warten(nachMs);
  const start = baumMessen(probe.pid());
  const startSeite = await probe.js<Seite>(SEITE_LESEN);
  // The web process's processor time over 10 s on the quiet start page, to see what a
  // setting that frees memory from time to time costs.
  const web = prozessBaum(probe.pid()).find((pid) => rolle(pid, probe.pid()) === "web") ?? -1;
  const vorher = cpuMs(web);
  await warten(10000);
  const leerlaufMs = (cpuMs(web) - vorher) / 10;
  let lektion: Prozess[] = [];
  let lektionSeite: Seite = { bilder: [], schriften: [], elemente: 0, ressourcen: 0 };
  try {
    await probe.js(`document.querySelector('.rubrik[data-modus="lektion"]').click();` + ABWARTEN("!document.querySelector('main.buehne').hidden") + "await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));");
    await warten(nachMs);
    lektion = baumMessen(probe.pid());
    lektionSeite = await probe.js<Seite>(SEITE_LESEN);
  } catch (fehler) {
    // A page script of --js may have taken what the lesson needs.
    console.log(`The lesson did not open: ${String(fehler)}`);
  }
  await probe.schliessen();
  await warten(1500);
  return { start, startSeite, lektion, lektionSeite, leerlaufMs };
}

function median(werte: number[]): number {
  const s = [...werte].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)] ?? NaN;
}

const mb = (kb: number) => (kb / 1024).toFixed(1).padStart(6);

// --js <body>: page script run once the start page is painted, before it is measured, to
// see what a part of the page holds (remove it, or style it otherwise).
const SEITEN_JS = process.argv.includes("--js") ? argument("js") : "";
const programm = argument("programm");
const vergleich = argument("vergleich");
const runden = Number(argument("runden", "3"));
const nachMs = Number(argument("warten", "3000"));
const extra = zusatzUmgebung();
process.env["KLACKERLO_PROBE"] = programm;

const xvfb = await xvfbStarten();
const umgebungen = { bare: frischeUmgebung(), programm: frischeUmgebung() };
kinderAnlegen(umgebungen.programm, process.argv.includes("--einstellungen") ? argument("einstellungen") : undefined);
const bare: Prozess[][] = [];
const start: Prozess[][] = [];
const lektion: Prozess[][] = [];
const leerlauf: number[] = [];
let seiten: { startSeite: Seite; lektionSeite: Seite } | undefined;
try {
  await programmMessen(xvfb, umgebungen.programm, extra, 500);
  for (let runde = 0; runde < runden; runde++) {
    bare.push(await bareMessen(vergleich, xvfb, umgebungen.bare, extra, nachMs));
    const p = await programmMessen(xvfb, umgebungen.programm, extra, nachMs);
    start.push(p.start);
    lektion.push(p.lektion);
    leerlauf.push(p.leerlaufMs);
    seiten = p;
  }
} finally {
  await xvfb.stoppen();
  for (const u of Object.values(umgebungen)) u.aufraeumen();
}

const rollenKb = (reihe: Prozess[][], r: string) => median(reihe.map((baum) => baum.filter((p) => p.rolle === r).reduce((s, p) => s + p.anonKb, 0)));
const summeKb = (reihe: Prozess[][]) => median(reihe.map((baum) => baum.reduce((s, p) => s + p.anonKb, 0)));
console.log(`Rounds: ${runden} (median), ${nachMs} ms after painting${Object.keys(extra).length > 0 ? ", extra " + JSON.stringify(extra) : ""}`);
console.log("Anonymous PSS (MB)     bare  start lesson");
for (const r of ["ui", "web", "network", "other"]) {
  console.log(`  ${r.padEnd(18)} ${mb(rollenKb(bare, r))} ${mb(rollenKb(start, r))} ${mb(rollenKb(lektion, r))}`);
}
console.log(`  ${"tree".padEnd(18)} ${mb(summeKb(bare))} ${mb(summeKb(start))} ${mb(summeKb(lektion))}`);

console.log(`The web process on the quiet start page: ${median(leerlauf).toFixed(1)} ms of processor time per second`);
const artKb = (reihe: Prozess[][], r: string, art: string) => median(reihe.map((baum) => baum.filter((p) => p.rolle === r).reduce((s, p) => s + (p.arten.get(art) ?? 0), 0)));
for (const r of ["web", "ui"]) {
  const arten = new Set<string>();
  for (const reihe of [bare, start, lektion]) for (const baum of reihe) for (const p of baum) if (p.rolle === r) for (const a of p.arten.keys()) arten.add(a);
  const zeilen = [...arten]
    .map((art) => ({ art, werte: [artKb(bare, r, art), artKb(start, r, art), artKb(lektion, r, art)] }))
    .filter((z) => Math.max(...z.werte) >= 512)
    .sort((a, b) => (b.werte[1] ?? 0) - (a.werte[1] ?? 0));
  console.log(`The ${r} process's anonymous memory by mapping (MB, at least 0.5 MB)   bare  start lesson`);
  for (const z of zeilen) console.log(`  ${z.art.slice(0, 62).padEnd(62)} ${z.werte.map(mb).join(" ")}`);
}
if (seiten) {
  for (const [wo, s] of [["start page", seiten.startSeite], ["lesson", seiten.lektionSeite]] as const) {
    console.log(`The page on the ${wo}: ${s.elemente} elements, ${s.ressourcen} resources loaded, fonts ${s.schriften.join(", ")}`);
    const dekodiert = s.bilder.reduce((summe, b) => summe + b.dekodiertKb, 0);
    console.log(`  shown pictures, decoded at their files' size: ${mb(dekodiert)} MB`);
    for (const b of s.bilder) console.log(`    ${b.src.padEnd(26)} ${b.natuerlich.padEnd(10)} shown ${b.gezeigt}`);
  }
}
