// Start-up and memory of the program against a bare WebKitGTK window, both measured in the
// same run on the same X server: exec → document load, and the proportional set size
// (PSS) of the whole process tree a few seconds after the load. Prints medians, their
// ratios and the executable's size.
//
//   npx tsx bench/start.ts --programm <klackerlo-probe> --vergleich <bare-webkit-window>
//                          --ausfuehrbar <klackerlo> [--runden 7]
import { spawn } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { performance } from "node:perf_hooks";
import { frischeUmgebung, xvfbStarten, type Umgebung, type Xvfb } from "../shell/tests/window/harness.js";

interface Messung {
  ladenMs: number;
  pssKb: number;
}

function argument(name: string, standard?: string): string {
  const i = process.argv.indexOf("--" + name);
  const wert = i >= 0 ? process.argv[i + 1] : standard;
  if (wert === undefined) throw new Error("missing --" + name);
  return wert;
}

// Every process below pid, pid included.
function prozessBaum(wurzel: number): number[] {
  const kinder = new Map<number, number[]>();
  for (const eintrag of readdirSync("/proc")) {
    if (!/^\d+$/.test(eintrag)) continue;
    try {
      const stat = readFileSync(`/proc/${eintrag}/stat`, "utf8");
      const felder = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const eltern = Number(felder[1]);
      kinder.set(eltern, [...(kinder.get(eltern) ?? []), Number(eintrag)]);
    } catch {
      // Ended meanwhile.
    }
  }
  const baum = [wurzel];
  for (let i = 0; i < baum.length; i++) baum.push(...(kinder.get(baum[i] ?? -1) ?? []));
  return baum;
}

function pssKb(wurzel: number): number {
  let summe = 0;
  for (const pid of prozessBaum(wurzel)) {
    try {
      const zeile = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+) kB/m);
      summe += Number(zeile?.[1] ?? 0);
    } catch {
      // Ended meanwhile.
    }
  }
  return summe;
}

async function messen(pfad: string, schliessen: string, xvfb: Xvfb, umgebung: Umgebung): Promise<Messung> {
  const env: Record<string, string> = {
    PATH: process.env["PATH"] ?? "/usr/bin:/bin",
    DISPLAY: xvfb.display,
    HOME: umgebung.home,
    XDG_DATA_HOME: umgebung.daten,
    NO_AT_BRIDGE: "1",
  };
  const anfang = performance.now();
  const kind = spawn(pfad, [], { env, stdio: ["pipe", "pipe", "ignore"] });
  const ende = new Promise<void>((fertig) => kind.on("exit", () => fertig()));
  const ladenMs = await new Promise<number>((fertig, scheitern) => {
    let text = "";
    kind.stdout.on("data", (d: Buffer) => {
      text += d.toString();
      if (text.includes('"geladen"')) fertig(performance.now() - anfang);
    });
    kind.on("exit", () => scheitern(new Error(pfad + " ended before loading")));
    setTimeout(() => scheitern(new Error(pfad + " did not load")), 30000).unref();
  });
  await new Promise((r) => setTimeout(r, 3000));
  const pss = pssKb(kind.pid ?? -1);
  kind.stdin.write(schliessen);
  await ende;
  return { ladenMs, pssKb: pss };
}

function median(werte: number[]): number {
  const s = [...werte].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)] ?? NaN;
}

const programm = argument("programm");
const vergleich = argument("vergleich");
const ausfuehrbar = argument("ausfuehrbar");
const runden = Number(argument("runden", "7"));

const xvfb = await xvfbStarten();
const umgebungProgramm = frischeUmgebung();
const umgebungVergleich = frischeUmgebung();
const ergebnisse = { programm: [] as Messung[], vergleich: [] as Messung[] };
try {
  // One round to warm the caches and create the data folders, then alternating rounds.
  await messen(programm, "1 schliessen\n", xvfb, umgebungProgramm);
  await messen(vergleich, "x\n", xvfb, umgebungVergleich);
  for (let runde = 0; runde < runden; runde++) {
    const reihenfolge = runde % 2 === 0 ? ["programm", "vergleich"] : ["vergleich", "programm"];
    for (const wer of reihenfolge) {
      if (wer === "programm") ergebnisse.programm.push(await messen(programm, "1 schliessen\n", xvfb, umgebungProgramm));
      else ergebnisse.vergleich.push(await messen(vergleich, "x\n", xvfb, umgebungVergleich));
    }
  }
} finally {
  await xvfb.stoppen();
  umgebungProgramm.aufraeumen();
  umgebungVergleich.aufraeumen();
}

const laden = ergebnisse.programm.map((m) => m.ladenMs);
const ladenVergleich = ergebnisse.vergleich.map((m) => m.ladenMs);
const pss = ergebnisse.programm.map((m) => m.pssKb);
const pssVergleich = ergebnisse.vergleich.map((m) => m.pssKb);
const zahl = (x: number, stellen = 0) => x.toFixed(stellen);
console.log(`Rounds: ${runden} (median), X server ${xvfb.display}`);
console.log(
  `Start, exec -> document load: program ${zahl(median(laden))} ms, bare window ${zahl(median(ladenVergleich))} ms, ` +
    `ratio ${zahl(median(laden) / median(ladenVergleich), 2)} (target <= 1.15)`,
);
console.log(
  `Memory, process tree PSS: program ${zahl(median(pss) / 1024, 1)} MB, bare window ${zahl(median(pssVergleich) / 1024, 1)} MB, ` +
    `ratio ${zahl(median(pss) / median(pssVergleich), 2)} (target <= 1.10)`,
);
console.log(`Executable: ${ausfuehrbar} ${zahl(statSync(ausfuehrbar).size / 1024 / 1024, 2)} MB`);
console.log(`All load times (ms): program ${laden.map((x) => zahl(x)).join(" ")}; bare ${ladenVergleich.map((x) => zahl(x)).join(" ")}`);
