// The heap benchmark of a long copy: a two-hour copy test in headless Chromium, typed through
// with 60,000 keystrokes while the page's clock runs forward, and the page's JS heap after
// garbage collection at the start, after the last keystroke (the copy still running, holding
// every keystroke's record) and after the copy has ended by itself. The target is a growth of
// at most 10 MB at both later points; the benchmark fails (exit code 1) above it. The full run
// takes about five minutes on two cores, most of it the page's own work per keystroke.
//
//   KLACKERLO_DIST=<builddir>/dist npx tsx bench/heap.ts [--anschlaege 60000] [--minuten 120]
//                                                       [--stueck 500] [--schnappschuss]
//
// The page's clock is Playwright's fake clock: it moves only when the benchmark moves it, by
// 120 ms a keystroke (60,000 keystrokes in two hours), so the copy's 500 ms tick runs and the
// copy ends by itself at its end. The keys come in chunks through `insertText`; the page types
// each chunk's characters one by one, as it does with a fast child or a paste. Every chunk
// starts with one wrong key and a backspace, so marks of errors and corrections take part.
// With --schnappschuss the benchmark also takes a heap snapshot at both measuring points and
// prints the constructors whose objects grew most.
import type { CDPSession, Page } from "playwright-core";
import { harnessStarten } from "../tests/browser/harness.js";
import { schnappschussZaehlen, wachstumDrucken, type Zaehlung } from "./heap-schnappschuss.js";

/** The allowed growth of the JS heap over the whole copy. */
const ZIEL_MB = 10;
const MB = 1024 * 1024;

function argument(name: string, standard: number): number {
  const i = process.argv.indexOf("--" + name);
  const wert = i >= 0 ? Number(process.argv[i + 1]) : standard;
  if (!Number.isFinite(wert) || wert <= 0) throw new Error("ungültiges --" + name);
  return wert;
}

const ANSCHLAEGE = argument("anschlaege", 60_000);
const MINUTEN = argument("minuten", 120);
const STUECK = argument("stueck", 500);
const SCHNAPPSCHUSS = process.argv.includes("--schnappschuss");
const DAUER_MS = MINUTEN * 60_000;
const MS_JE_ANSCHLAG = DAUER_MS / ANSCHLAEGE;

const ID = "aaaaaaaaaa";
const LOKAL = {
  "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: ID, name: "Lea" }] }),
  [`klackerlo:kind:${ID}:einstellungen:v1`]: JSON.stringify({ abschrift: { dauerMinuten: MINUTEN } }),
};

interface Stand {
  jsMb: number;
  /** Blink's own heap (DOM nodes and the like), beside the JS heap. */
  einbettungMb: number;
  knoten: number;
  lauscher: number;
}

/** Collects garbage twice (the second pass takes what the first one's finalisers freed) and reads the heap. */
async function messen(cdp: CDPSession): Promise<Stand> {
  await cdp.send("HeapProfiler.collectGarbage");
  await cdp.send("HeapProfiler.collectGarbage");
  const nutzung = await cdp.send("Runtime.getHeapUsage");
  const { metrics } = await cdp.send("Performance.getMetrics");
  const metrik = (name: string): number => metrics.find((m) => m.name === name)?.value ?? 0;
  return {
    jsMb: nutzung.usedSize / MB,
    einbettungMb: nutzung.embedderHeapUsedSize / MB,
    knoten: metrik("Nodes"),
    lauscher: metrik("JSEventListeners"),
  };
}

function standText(s: Stand): string {
  return `JS ${s.jsMb.toFixed(2)} MB, Blink ${s.einbettungMb.toFixed(2)} MB, ${s.knoten} Knoten, ${s.lauscher} Lauscher`;
}

/** The next expected characters from the current one on, as far as the drawn window goes. */
function naechsteZeichen(seite: Page, hoechstens: number): Promise<string> {
  return seite.evaluate((n) => {
    const zeichen = [...document.querySelectorAll("#zeilen .z")];
    const dran = zeichen.findIndex((z) => z.classList.contains("dran"));
    if (dran < 0) return "";
    return zeichen
      .slice(dran, dran + n)
      .map((z) => z.textContent)
      .join("");
  }, hoechstens);
}

function wert(seite: Page, id: string): Promise<string> {
  return seite.evaluate((i) => document.getElementById(i)?.textContent ?? "", id);
}

async function main(): Promise<number> {
  const h = await harnessStarten();
  try {
    const seite = await h.oeffnen({ lokal: LOKAL });
    await seite.clock.install();
    await seite.reload();
    await seite.locator("#startseite").waitFor({ state: "visible" });
    // The installed clock also runs with real time; paused, it moves only when told, so the
    // copy's time is exactly the time given to the keystrokes however slow the machine is.
    await seite.clock.pauseAt((await seite.evaluate(() => Date.now())) + 1000);
    await seite.locator('.rubrik[data-modus="abschrift"]').click();
    await seite.locator("#knopf-fertig").click();
    await seite.locator("#zeilen .z.dran").waitFor();
    if ((await wert(seite, "knopf-fertig")) !== "Abbrechen") throw new Error("Die Abschrift ist nicht gestartet.");

    const cdp = await seite.context().newCDPSession(seite);
    await cdp.send("Performance.enable");
    const anfang = await messen(cdp);
    const anfangsZaehlung: Zaehlung | null = SCHNAPPSCHUSS ? await schnappschussZaehlen(cdp) : null;
    console.log(`Nach dem Start: ${standText(anfang)}`);

    const beginn = performance.now();
    let getippt = 0;
    let vorgerueckt = 0;
    let stuecke = 0;
    while (getippt < ANSCHLAEGE) {
      // One wrong key and its correction; without correcting allowed the wrong key takes the
      // character's place, so the chunk is read only after it.
      const vorne = await naechsteZeichen(seite, 1);
      await seite.keyboard.insertText(vorne === "7" ? "8" : "7");
      await seite.keyboard.press("Backspace");
      const text = await naechsteZeichen(seite, Math.max(1, Math.min(STUECK, ANSCHLAEGE - getippt - 1)));
      if (text === "") throw new Error(`Kein Zeichen mehr dran nach ${getippt} Anschlägen.`);
      await seite.keyboard.insertText(text);
      getippt += 1 + text.length;
      // The clock follows the keystrokes; what is left of the copy's time runs after the last one.
      const ziel = Math.min(DAUER_MS - 1000, Math.round(getippt * MS_JE_ANSCHLAG));
      if (ziel > vorgerueckt) {
        await seite.clock.runFor(ziel - vorgerueckt);
        vorgerueckt = ziel;
      }
      stuecke++;
      if (stuecke % 20 === 0) {
        const zwischen = await cdp.send("Runtime.getHeapUsage");
        const sekunden = ((performance.now() - beginn) / 1000).toFixed(0);
        console.log(`  ${getippt} Anschläge, Uhr ${(vorgerueckt / 60000).toFixed(1)} min, JS ${(zwischen.usedSize / MB).toFixed(2)} MB (ohne GC), ${sekunden} s`);
      }
    }
    // The running copy holds every keystroke's record until its end: measured here too.
    const vorDemEnde = await messen(cdp);
    console.log(`Nach dem letzten Anschlag: ${standText(vorDemEnde)}`);
    if ((await wert(seite, "knopf-fertig")) !== "Abbrechen") throw new Error("Die Abschrift endete vor dem letzten Anschlag.");
    if (anfangsZaehlung != null) wachstumDrucken(anfangsZaehlung, await schnappschussZaehlen(cdp), "bis zum letzten Anschlag");
    await seite.clock.runFor(DAUER_MS - vorgerueckt + 1000);
    await seite.locator("#dialog-ergebnis").waitFor({ state: "visible", timeout: 10_000 });
    const titel = await wert(seite, "ergebnis-titel");
    const werte = await seite.evaluate(() => [...document.querySelectorAll("#ergebnis-werte > div")].map((d) => d.textContent ?? ""));
    console.log(`Ergebnis: ${titel} — ${werte.join(" · ")}`);
    if (titel !== "Abschrift fertig") throw new Error("Die Abschrift endete nicht von selbst: " + titel);

    const ende = await messen(cdp);
    console.log(`Am Ende: ${standText(ende)}`);
    const wachstum = ende.jsMb - anfang.jsMb;
    const laufend = vorDemEnde.jsMb - anfang.jsMb;
    console.log(
      `Wachstum bei laufender Abschrift (letzter Anschlag): ${laufend.toFixed(2)} MB = ${(laufend / ZIEL_MB).toFixed(3)} × Ziel`,
    );
    console.log(
      `Wachstum des JS-Heaps über ${getippt} Anschläge in ${MINUTEN} min: ${wachstum.toFixed(2)} MB` +
        ` = ${(wachstum / ZIEL_MB).toFixed(3)} × Ziel (≤ ${ZIEL_MB} MB);` +
        ` Blink ${(ende.einbettungMb - anfang.einbettungMb).toFixed(2)} MB, Knoten ${ende.knoten - anfang.knoten}` +
        ` (Laufzeit ${((performance.now() - beginn) / 1000).toFixed(0)} s)`,
    );
    if (anfangsZaehlung != null) wachstumDrucken(anfangsZaehlung, await schnappschussZaehlen(cdp), "bis zum Ende");
    // The target holds for the whole copy: at its end and while it still holds every keystroke.
    return Math.max(wachstum, laufend) > ZIEL_MB ? 1 : 0;
  } finally {
    await h.beenden();
  }
}

main().then(
  (code) => process.exit(code),
  (fehler: unknown) => {
    console.error(fehler);
    process.exit(2);
  },
);
