// Figures of the keystroke benchmark: quantiles, the lines it prints as ratios against one
// frame at 60 Hz, the CPU time of a process tree, and a summary of a CDP CPU profile.
import { readdirSync, readFileSync } from "node:fs";
import type { Anschlag, Aufzeichnung, Bild } from "./tastendruck-seite.js";

/** One frame at 60 Hz, the yardstick of every figure. */
export const BILD_MS = 1000 / 60;

/** The targets: median and 99th percentile of a keystroke, and every window move. */
export const ZIELE = { median: 0.2, p99: 1, umzug: BILD_MS };

/** The q-quantile (0…1) of the values by nearest rank; NaN for none. */
export function quantil(werte: readonly number[], q: number): number {
  if (werte.length === 0) return NaN;
  const s = [...werte].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.max(0, Math.ceil(q * s.length) - 1))] ?? NaN;
}

/** The arithmetic mean; NaN for none. With a coarse clock it is the figure to trust. */
export function mittel(werte: readonly number[]): number {
  return werte.length === 0 ? NaN : werte.reduce((s, x) => s + x, 0) / werte.length;
}

/** The largest value; NaN for none. */
export function hoechstens(werte: readonly number[]): number {
  return werte.length === 0 ? NaN : Math.max(...werte);
}

/** A time with its ratio to the frame: "0.08 ms = 0.005 × frame". */
export function imBild(ms: number): string {
  if (!Number.isFinite(ms)) return "n/a";
  const stellen = ms < 1 ? 3 : ms < 10 ? 2 : 1;
  return `${ms.toFixed(stellen)} ms = ${(ms / BILD_MS).toFixed(ms / BILD_MS < 0.1 ? 4 : 2)} × frame`;
}

/** "ok" or "MISSED" against a limit. */
export function gegen(ms: number, ziel: number): string {
  return `${ms <= ziel ? "ok" : "MISSED"} (target <= ${ziel.toFixed(1)} ms)`;
}

/** The figures of one typed passage. */
export interface Befund {
  anzahl: number;
  median: number;
  p99: number;
  max: number;
  umzuege: number;
  schlimmsterUmzug: number;
  /** Rendering of the frames after a window move, worst one. */
  umzugBild: number;
  treffer: { median: boolean; p99: boolean; umzug: boolean };
}

/** Sorts the records of one passage into the figures the targets are set for. */
export function befund(a: Aufzeichnung): Befund {
  const zeiten = a.anschlaege.map(handlerZeit);
  const umzuege = a.anschlaege.filter((x) => x.umzug).map(handlerZeit);
  const median = quantil(zeiten, 0.5);
  const p99 = quantil(zeiten, 0.99);
  const schlimmsterUmzug = hoechstens(umzuege);
  return {
    anzahl: zeiten.length,
    median,
    p99,
    max: hoechstens(zeiten),
    umzuege: umzuege.length,
    schlimmsterUmzug,
    umzugBild: hoechstens(a.bilder.filter((b) => b.umzug).map((b) => b.rendern)),
    treffer: {
      median: median <= ZIELE.median,
      p99: p99 <= ZIELE.p99,
      umzug: umzuege.length === 0 || schlimmsterUmzug <= ZIELE.umzug,
    },
  };
}

/** The page's own work for one keystroke: keydown plus text input, or the text input alone. */
export function handlerZeit(x: Anschlag): number {
  return x.rueck ? (x.taste ?? 0) : x.eingabe + (x.taste ?? 0);
}

/** Prints the lines of one passage. */
export function passageDrucken(titel: string, a: Aufzeichnung): Befund {
  const b = befund(a);
  const zeiten = a.anschlaege.map(handlerZeit);
  const zeile = (name: string, werte: number[]) =>
    `    ${name}: median ${imBild(quantil(werte, 0.5))}, p99 ${imBild(quantil(werte, 0.99))}, max ${imBild(hoechstens(werte))}`;
  console.log(`  ${titel}: ${b.anzahl} keystrokes (${a.anschlaege.filter((x) => x.rueck).length} Backspace)`);
  console.log(`    per keystroke (keydown + beforeinput handling): median ${imBild(b.median)} ${gegen(b.median, ZIELE.median)}`);
  console.log(`                                                    p99    ${imBild(b.p99)} ${gegen(b.p99, ZIELE.p99)}`);
  console.log(`                                                    max    ${imBild(b.max)}, mean ${imBild(mittel(zeiten))}`);
  const mitTaste = a.anschlaege.filter((x) => x.gesamt != null && !x.rueck);
  if (mitTaste.length > 0) {
    console.log(zeile("keydown capture -> end of beforeinput (incl. the engine's dispatch between)", mitTaste.map((x) => x.gesamt ?? 0)));
  }
  if (a.leer.length > 0) {
    console.log(`    baseline, the same brackets around keyup (no app listener): median ${imBild(quantil(a.leer, 0.5))}, mean ${imBild(mittel(a.leer))}`);
  }
  if (b.umzuege > 0) {
    console.log(
      `    window moves: ${b.umzuege}, worst keystroke ${imBild(b.schlimmsterUmzug)} ${gegen(b.schlimmsterUmzug, ZIELE.umzug)}; ` +
        `worst frame after a move: rAF -> posted message ${imBild(b.umzugBild)}`,
    );
  } else {
    console.log("    window moves: none in this passage");
  }
  bilderDrucken(a.bilder);
  return b;
}

/** Prints the frames that followed keystrokes. */
export function bilderDrucken(bilder: readonly Bild[]): void {
  if (bilder.length === 0) return;
  const keine = bilder.filter((b) => !b.umzug);
  console.log(
    `    frames after keystrokes: ${bilder.length} (${(bilder.reduce((s, b) => s + b.anschlaege, 0) / bilder.length).toFixed(2)} keystrokes each); ` +
      `handler end -> rAF median ${imBild(quantil(keine.map((b) => b.bisRaf), 0.5))}, p99 ${imBild(quantil(keine.map((b) => b.bisRaf), 0.99))}`,
  );
  console.log(
    `    rAF -> message posted in it (the frame's rendering, and input queued meanwhile): median ${imBild(quantil(keine.map((b) => b.rendern), 0.5))}, ` +
      `p99 ${imBild(quantil(keine.map((b) => b.rendern), 0.99))}, max ${imBild(hoechstens(keine.map((b) => b.rendern)))}`,
  );
}

/** Every process below `wurzel`, itself included. */
export function prozessBaum(wurzel: number): number[] {
  const kinder = new Map<number, number[]>();
  for (const eintrag of readdirSync("/proc")) {
    if (!/^\d+$/.test(eintrag)) continue;
    try {
      const stat = readFileSync(`/proc/${eintrag}/stat`, "utf8");
      const eltern = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      kinder.set(eltern, [...(kinder.get(eltern) ?? []), Number(eintrag)]);
    } catch {
      // Ended meanwhile.
    }
  }
  const baum = [wurzel];
  for (let i = 0; i < baum.length; i++) baum.push(...(kinder.get(baum[i] ?? -1) ?? []));
  return baum;
}

/** Name (comm) of a process, or "" when it is gone. */
export function prozessName(pid: number): string {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "";
  }
}

/** User plus system CPU time of the processes, in milliseconds, per process name. */
export function cpuMs(pids: readonly number[]): Map<string, number> {
  const takt = 100; // USER_HZ on Linux
  const summe = new Map<string, number>();
  for (const pid of pids) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      const felder = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const ms = ((Number(felder[11]) + Number(felder[12])) * 1000) / takt;
      const name = prozessName(pid);
      summe.set(name, (summe.get(name) ?? 0) + ms);
    } catch {
      // Ended meanwhile.
    }
  }
  return summe;
}

/** The difference of two CPU readings, per name, as "name 123 ms". */
export function cpuDifferenz(vorher: Map<string, number>, nachher: Map<string, number>, teiler = 1, einheit = "ms"): string {
  const teile: string[] = [];
  for (const [name, ms] of nachher) {
    const d = (ms - (vorher.get(name) ?? 0)) / teiler;
    if (d > 0) teile.push(`${name} ${d.toFixed(teiler === 1 ? 0 : 2)} ${einheit}`);
  }
  return teile.join(", ") || "none";
}

/** A CPU profile as CDP's Profiler.stop answers it. */
export interface Profil {
  nodes: Array<{
    id: number;
    callFrame: { functionName: string; url: string; lineNumber: number; columnNumber: number };
    children?: number[];
  }>;
  samples?: number[];
  timeDeltas?: number[];
}

/** The functions with the most self time in the profile, as printable lines. */
export function profilSpitze(profil: Profil, anzahl = 15): string[] {
  const knoten = new Map(profil.nodes.map((n) => [n.id, n.callFrame]));
  const selbst = new Map<string, number>();
  const samples = profil.samples ?? [];
  const deltas = profil.timeDeltas ?? [];
  let gesamt = 0;
  for (let i = 0; i < samples.length; i++) {
    const rahmen = knoten.get(samples[i] ?? -1);
    const us = deltas[i + 1] ?? deltas[i] ?? 0;
    gesamt += us;
    if (rahmen == null) continue;
    const datei = rahmen.url.split("/").pop() ?? "";
    const name = `${rahmen.functionName || "(anonymous)"} ${datei}${datei ? `:${rahmen.lineNumber + 1}:${rahmen.columnNumber + 1}` : ""}`;
    selbst.set(name, (selbst.get(name) ?? 0) + us);
  }
  return [...selbst.entries()]
    .sort((a, b) => b[1] - a[1])
    .slice(0, anzahl)
    .map(([name, us]) => `${(us / 1000).toFixed(1).padStart(8)} ms ${((100 * us) / Math.max(1, gesamt)).toFixed(1).padStart(5)} %  ${name}`);
}

/**
 * Time per keystroke spent inside each function (its callees included), counting only samples
 * below one of the `wurzeln` (the handlers): where a keystroke's own work goes.
 */
export function profilInklusiv(profil: Profil, wurzeln: readonly string[], anschlaege: number, anzahl = 20): string[] {
  const eltern = new Map<number, number>();
  for (const n of profil.nodes) for (const k of n.children ?? []) eltern.set(k, n.id);
  const knoten = new Map(profil.nodes.map((n) => [n.id, n.callFrame]));
  const name = (id: number) => {
    const r = knoten.get(id);
    if (r == null) return "?";
    const datei = r.url.split("/").pop() ?? "";
    return `${r.functionName || "(anonymous)"}${datei ? ` ${datei}:${r.lineNumber + 1}:${r.columnNumber + 1}` : ""}`;
  };
  const summe = new Map<string, number>();
  const samples = profil.samples ?? [];
  const deltas = profil.timeDeltas ?? [];
  for (let i = 0; i < samples.length; i++) {
    const us = deltas[i + 1] ?? deltas[i] ?? 0;
    const kette: string[] = [];
    for (let id: number | undefined = samples[i]; id != null; id = eltern.get(id)) kette.push(name(id));
    if (!kette.some((k) => wurzeln.some((w) => k.startsWith(w + " ")))) continue;
    for (const k of new Set(kette)) summe.set(k, (summe.get(k) ?? 0) + us);
  }
  return [...summe.entries()]
    .sort((a, b) => b[1] - a[1])
    .slice(0, anzahl)
    .map(([k, us]) => `${(us / 1000 / anschlaege).toFixed(3).padStart(8)} ms/keystroke  ${k}`);
}
