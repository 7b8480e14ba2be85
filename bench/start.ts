// Start-up and memory of the program against a bare WebKitGTK window, all measured in the
// same run on the same X server, rounds alternating:
//
//   - start-up to the first painted start page (one child, so no chooser) against the
//     first paint of a bare window on the program's engine settings (target <= 1.3);
//   - with two children: start-up to the painted chooser, and from the click on a child to
//     the painted practice screen;
//   - the proportional set size (PSS) of the whole process tree 3 s after the first paint
//     against a bare window with only the shared-memory renderer chosen (target <= 1.15) and
//     on WebKitGTK's defaults, and its anonymous part, which other processes on the machine
//     do not change.
//
//   npx tsx bench/start.ts --programm <klackerlo-probe> --vergleich <bare-webkit-window>
//                          --ausfuehrbar <klackerlo> [--runden 7] [--env NAME=WERT ...] [--zeiten]
//
// --env passes a variable to the program and to the bare window on its settings, to try
// other engine settings. --zeiten also prints, per case, the moments of the start after exec
// (the page's navigation, each file it fetched, its own marks and paints), medians over the
// rounds: where the time between exec and the painted screen goes.
import { spawn } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { performance } from "node:perf_hooks";
import { argument, zusatzUmgebung } from "./aufruf.js";
import { prozessBaum } from "./tastendruck-auswertung.js";
import { frischeUmgebung, xvfbStarten, type Umgebung, type Xvfb } from "../shell/tests/window/harness.js";

interface Messung {
  /** exec → the first painted screen (start page, chooser or empty page). */
  gemaltMs: number;
  /** The chooser's click → the painted practice screen (two children only). */
  nachWahlMs?: number;
  pssKb: number;
  /** The anonymous part of the PSS: what other processes on the machine cannot share. */
  anonKb: number;
  /** With --zeiten: named moments of the start in ms after exec, from the page's timeline. */
  zeiten?: Record<string, number>;
}

// Page-side: the page's timeline as wall-clock moments (navigation, each fetched file,
// the page's own marks, paints), read once the screen has been painted.
const zeitleiste = `
  const o = performance.timeOrigin;
  const z = {};
  const n = performance.getEntriesByType("navigation")[0];
  if (n) for (const f of ["fetchStart", "responseStart", "responseEnd", "domInteractive", "domContentLoadedEventStart", "domContentLoadedEventEnd", "loadEventStart"]) z["seite " + f] = o + n[f];
  z["seite timeOrigin"] = o;
  for (const r of performance.getEntriesByType("resource")) {
    const name = (r.name.split("/").pop() ?? "").replace(/-[A-Za-z0-9_]{8}[.]/, ".");
    z["datei " + name + " ab"] = o + r.startTime;
    z["datei " + name + " da"] = o + r.responseEnd;
  }
  for (const m of performance.getEntriesByType("mark")) z["marke " + m.name] = o + m.startTime;
  for (const p of performance.getEntriesByType("paint")) z["paint " + p.name] = o + p.startTime;
  return z;`;

// The tree's PSS and its anonymous part. The file-backed part of PSS depends on how many
// other processes on the machine map the same libraries at that moment; the anonymous part
// does not.
function speicherKb(wurzel: number): { pssKb: number; anonKb: number } {
  const summe = { pssKb: 0, anonKb: 0 };
  for (const pid of prozessBaum(wurzel)) {
    try {
      const text = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
      summe.pssKb += Number(text.match(/^Pss:\s+(\d+) kB/m)?.[1] ?? 0);
      summe.anonKb += Number(text.match(/^Pss_Anon:\s+(\d+) kB/m)?.[1] ?? 0);
    } catch {
      // Ended meanwhile.
    }
  }
  return summe;
}

// Page-side: resolves two animation frames after the element is shown, so its first frame
// has been painted; answers the page's clock at that moment.
const gemaltNach = (id: string) => `
  await new Promise((fertig) => {
    const pruefen = () => {
      const e = document.getElementById(${JSON.stringify(id)});
      if (e !== null && !e.hidden && e.childElementCount > 0) requestAnimationFrame(() => requestAnimationFrame(fertig));
      else requestAnimationFrame(pruefen);
    };
    pruefen();
  });
  return performance.now();`;

type Art = "start" | "wahl" | "leer";

async function messen(pfad: string, argumente: string[], art: Art, xvfb: Xvfb, umgebung: Umgebung, extra: Record<string, string>): Promise<Messung> {
  const env: Record<string, string> = {
    PATH: process.env["PATH"] ?? "/usr/bin:/bin",
    DISPLAY: xvfb.display,
    HOME: umgebung.home,
    XDG_DATA_HOME: umgebung.daten,
    NO_AT_BRIDGE: "1",
    DBUS_SESSION_BUS_ADDRESS: "disabled:",
    ...extra,
  };
  const anfang = performance.now();
  const anfangUhr = Date.now();
  const kind = spawn(pfad, argumente, { env, stdio: ["pipe", "pipe", "ignore"] });
  const ende = new Promise<void>((fertig) => kind.on("exit", () => fertig()));
  let text = "";
  const zeile = (muster: RegExp) =>
    new Promise<[number, string]>((fertig, scheitern) => {
      const schauen = () => {
        const treffer = text.match(muster);
        if (treffer) {
          text = text.slice((treffer.index ?? 0) + treffer[0].length);
          fertig([performance.now() - anfang, treffer[0]]);
          return true;
        }
        return false;
      };
      if (schauen()) return;
      const weiter = () => {
        if (schauen()) kind.stdout.off("data", weiter);
      };
      kind.stdout.on("data", weiter);
      kind.on("exit", () => scheitern(new Error(pfad + " ended early")));
      setTimeout(() => scheitern(new Error(pfad + " did not answer " + String(muster))), 30000).unref();
    });
  kind.stdout.on("data", (d: Buffer) => (text += d.toString()));

  let messung: Messung;
  if (art === "leer") {
    const [geladenMs] = await zeile(/"geladen"[^\n]*\n/);
    const [gemaltMs] = await zeile(/"gemalt"[^\n]*\n/);
    messung = { gemaltMs, pssKb: 0, anonKb: 0 };
    if (zeitenZeigen) messung.zeiten = { geladen: geladenMs, gemalt: gemaltMs };
  } else {
    const [geladenMs] = await zeile(/"geladen"[^\n]*\n/);
    kind.stdin.write("1 js " + JSON.stringify(gemaltNach(art === "start" ? "startseite" : "kinderwahl")) + "\n");
    const [gemaltMs] = await zeile(/\{"id":1,[^\n]*\n/);
    messung = { gemaltMs, pssKb: 0, anonKb: 0 };
    if (zeitenZeigen) {
      kind.stdin.write("3 js " + JSON.stringify(zeitleiste) + "\n");
      const [, antwort] = await zeile(/\{"id":3,[^\n]*\n/);
      const seite = (JSON.parse(antwort) as { wert: Record<string, number> }).wert;
      if (seite == null) throw new Error("page timeline: " + antwort);
      messung.zeiten = { geladen: geladenMs, gemalt: gemaltMs };
      for (const [name, uhr] of Object.entries(seite)) messung.zeiten[name] = uhr - anfangUhr;
    }
    if (art === "wahl") {
      kind.stdin.write(
        "2 js " + JSON.stringify(`document.querySelector(".kind-knopf").click(); const t0 = performance.now(); ${gemaltNach("startseite").replace("return performance.now();", "return performance.now() - t0;")}`) + "\n",
      );
      const [, zweite] = await zeile(/\{"id":2,[^\n]*\n/);
      messung.nachWahlMs = Number((JSON.parse(zweite) as { wert: number }).wert);
    }
  }
  await new Promise((r) => setTimeout(r, 3000));
  Object.assign(messung, speicherKb(kind.pid ?? -1));
  kind.stdin.write(art === "leer" ? "x\n" : "9 schliessen\n");
  await ende;
  // The web and network processes end a moment after the program; while they live they
  // share libraries with the next round's processes and would lower its PSS.
  const bis = Date.now() + 10000;
  while (prozesseMitHome(umgebung.home).length > 0 && Date.now() < bis) await new Promise((r) => setTimeout(r, 50));
  return messung;
}

// Processes that run with the given home folder: a program and the engine's processes.
function prozesseMitHome(home: string): number[] {
  const gefunden: number[] = [];
  for (const eintrag of readdirSync("/proc")) {
    if (!/^\d+$/.test(eintrag)) continue;
    try {
      if (readFileSync(`/proc/${eintrag}/environ`, "utf8").split("\0").includes("HOME=" + home)) gefunden.push(Number(eintrag));
    } catch {
      // Ended meanwhile, or not ours to read.
    }
  }
  return gefunden;
}

function median(werte: number[]): number {
  const s = [...werte].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)] ?? NaN;
}

function kinderAnlegen(umgebung: Umgebung, namen: string[]): void {
  mkdirSync(umgebung.appDaten, { recursive: true });
  const kinder = namen.map((name, i) => ({ id: "bench" + String(i), name }));
  writeFileSync(join(umgebung.appDaten, "klackerlo.json"), JSON.stringify({ "klackerlo:kinder:v1": JSON.stringify({ kinder }) }));
}

const programm = argument("programm");
const vergleich = argument("vergleich");
const ausfuehrbar = argument("ausfuehrbar");
const runden = Number(argument("runden", "7"));
const extra = zusatzUmgebung();
const zeitenZeigen = process.argv.includes("--zeiten");

const xvfb = await xvfbStarten();
const faelle = {
  start: { pfad: programm, argumente: [] as string[], art: "start" as Art, umgebung: frischeUmgebung(), extra },
  wahl: { pfad: programm, argumente: [] as string[], art: "wahl" as Art, umgebung: frischeUmgebung(), extra },
  gleich: { pfad: vergleich, argumente: ["--wie-klackerlo"], art: "leer" as Art, umgebung: frischeUmgebung(), extra },
  standard: { pfad: vergleich, argumente: [] as string[], art: "leer" as Art, umgebung: frischeUmgebung(), extra: {} },
  schlicht: { pfad: vergleich, argumente: [] as string[], art: "leer" as Art, umgebung: frischeUmgebung(), extra: { WEBKIT_DISABLE_DMABUF_RENDERER: "1" } },
};
kinderAnlegen(faelle.start.umgebung, ["Lina"]);
kinderAnlegen(faelle.wahl.umgebung, ["Lina", "Ben"]);
const ergebnisse: Record<keyof typeof faelle, Messung[]> = { start: [], wahl: [], gleich: [], standard: [], schlicht: [] };
const namen = Object.keys(faelle) as Array<keyof typeof faelle>;
try {
  // One round to warm the caches and create the data folders, then rounds in turn.
  for (const name of namen) {
    const f = faelle[name];
    await messen(f.pfad, f.argumente, f.art, xvfb, f.umgebung, f.extra);
  }
  for (let runde = 0; runde < runden; runde++) {
    const reihenfolge = runde % 2 === 0 ? namen : [...namen].reverse();
    for (const name of reihenfolge) {
      const f = faelle[name];
      ergebnisse[name].push(await messen(f.pfad, f.argumente, f.art, xvfb, f.umgebung, f.extra));
    }
  }
} finally {
  await xvfb.stoppen();
  for (const f of Object.values(faelle)) f.umgebung.aufraeumen();
}

const m = (name: keyof typeof faelle, feld: "gemaltMs" | "nachWahlMs" | "pssKb" | "anonKb") =>
  median(ergebnisse[name].map((x) => x[feld] ?? NaN));
const zahl = (x: number, stellen = 0) => x.toFixed(stellen);
const mb = (kb: number) => zahl(kb / 1024, 1) + " MB";
console.log(`Rounds: ${runden} (median), X server ${xvfb.display}${Object.keys(extra).length > 0 ? ", extra " + JSON.stringify(extra) : ""}`);
console.log(
  `Start, exec -> painted start page (one child): program ${zahl(m("start", "gemaltMs"))} ms, ` +
    `bare window on the program's settings ${zahl(m("gleich", "gemaltMs"))} ms, ` +
    `ratio ${zahl(m("start", "gemaltMs") / m("gleich", "gemaltMs"), 2)} (target <= 1.3)`,
);
console.log(
  `Start, exec -> painted chooser (two children): ${zahl(m("wahl", "gemaltMs"))} ms, ratio ${zahl(m("wahl", "gemaltMs") / m("gleich", "gemaltMs"), 2)}; ` +
    `click on a child -> painted practice screen: ${zahl(m("wahl", "nachWahlMs"))} ms`,
);
console.log(
  `Memory, process tree PSS 3 s after painting: program ${mb(m("start", "pssKb"))}, ` +
    `bare window with only the shared-memory renderer ${mb(m("schlicht", "pssKb"))}, ratio ${zahl(m("start", "pssKb") / m("schlicht", "pssKb"), 2)} (target <= 1.15); ` +
    `bare window on the program's settings ${mb(m("gleich", "pssKb"))}, on WebKitGTK's defaults ${mb(m("standard", "pssKb"))}`,
);
console.log(
  `Memory, anonymous PSS: program ${mb(m("start", "anonKb"))}, bare window with only the shared-memory renderer ${mb(m("schlicht", "anonKb"))}, ` +
    `ratio ${zahl(m("start", "anonKb") / m("schlicht", "anonKb"), 2)}; bare window on the program's settings ${mb(m("gleich", "anonKb"))}, ` +
    `on WebKitGTK's defaults ${mb(m("standard", "anonKb"))}`,
);
console.log(
  `Bare window, exec -> first paint: on WebKitGTK's defaults ${zahl(m("standard", "gemaltMs"))} ms, with only the shared-memory renderer ` +
    `${zahl(m("schlicht", "gemaltMs"))} ms, on the program's settings ${zahl(m("gleich", "gemaltMs"))} ms`,
);
console.log(`Executable: ${ausfuehrbar} ${zahl(statSync(ausfuehrbar).size / 1024 / 1024, 2)} MB`);
for (const name of namen) {
  console.log(`  ${name}: painted ${ergebnisse[name].map((x) => zahl(x.gemaltMs)).join(" ")} ms; PSS ${ergebnisse[name].map((x) => zahl(x.pssKb / 1024)).join(" ")} MB; anonymous ${ergebnisse[name].map((x) => zahl(x.anonKb / 1024)).join(" ")} MB`);
}

// The moments of the start, median per name over the rounds, in the order they happen.
if (zeitenZeigen) {
  for (const name of ["start", "wahl", "gleich"] as const) {
    const alle = new Map<string, number[]>();
    for (const messung of ergebnisse[name]) for (const [k, v] of Object.entries(messung.zeiten ?? {})) alle.set(k, [...(alle.get(k) ?? []), v]);
    console.log(`Moments of the start (${name}), ms after exec, median [min max]:`);
    const zeilen = [...alle].map(([k, v]) => [k, median(v), Math.min(...v), Math.max(...v)] as const).sort((a, b) => a[1] - b[1]);
    for (const [k, med, min, max] of zeilen) console.log(`  ${zahl(med).padStart(5)} [${zahl(min)} ${zahl(max)}]  ${k}`);
  }
}
