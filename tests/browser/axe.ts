// axe-core on a page of the browser suites: injects the library once per page life, runs it
// over the whole document and hands back the violations in a form that reads well in a
// failing test.
import { createRequire } from "node:module";
import type { AxeResults, ImpactValue } from "axe-core";
import type { Page } from "playwright-core";

const AXE_PFAD = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

/** One rule broken on the page, with the elements that break it. */
export interface Befund {
  /** The axe rule id, such as "color-contrast". */
  regel: string;
  /** How bad axe rates it. */
  schwere: ImpactValue | null;
  /** axe's one-line description of the rule. */
  hilfe: string;
  /** Each offending element: its selector and axe's summary of what fails. */
  stellen: Array<{ ziel: string; warum: string }>;
}

/** The ratings a test does not accept. */
export const UNZULAESSIG: readonly ImpactValue[] = ["serious", "critical"];

/** Runs axe over the whole document as it is now and returns its violations. */
export async function axePruefen(seite: Page): Promise<Befund[]> {
  const geladen = await seite.evaluate(() => "axe" in window);
  if (!geladen) await seite.addScriptTag({ path: AXE_PFAD });
  const ergebnis = await seite.evaluate(async () => {
    const axe = (window as unknown as { axe: { run(ziel: Document, optionen: object): Promise<AxeResults> } }).axe;
    return axe.run(document, { resultTypes: ["violations"] });
  });
  return ergebnis.violations.map((v) => ({
    regel: v.id,
    schwere: v.impact ?? null,
    hilfe: v.help,
    stellen: v.nodes.map((n) => ({ ziel: n.target.map(String).join(" "), warum: n.failureSummary ?? "" })),
  }));
}

/** Only the findings a test refuses: serious and critical ones. */
export function unzulaessig(befunde: readonly Befund[]): Befund[] {
  return befunde.filter((b) => b.schwere != null && UNZULAESSIG.includes(b.schwere));
}

/** The findings as readable lines: rule, rating, help, then one line per element. */
export function befundText(befunde: readonly Befund[]): string {
  return befunde
    .map(
      (b) =>
        `${b.regel} (${b.schwere ?? "?"}): ${b.hilfe}\n` +
        b.stellen.map((s) => `    ${s.ziel} — ${s.warum.replace(/\s+/g, " ").trim()}`).join("\n"),
    )
    .join("\n");
}
