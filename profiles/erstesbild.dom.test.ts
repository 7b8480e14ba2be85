import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SCHRIFT_WARTEN_MS, schriftLaden } from "./erstesbild.dom.js";

// A font set whose one load settles when the test says so.
function schriften() {
  let erfuellen: () => void = () => undefined;
  let ablehnen: () => void = () => undefined;
  const load = vi.fn(
    () =>
      new Promise<FontFace[]>((ja, nein) => {
        erfuellen = () => ja([]);
        ablehnen = () => nein(new Error("kaputt"));
      }),
  );
  return { fonts: { load }, erfuellen: () => erfuellen(), ablehnen: () => ablehnen() };
}

describe("schriftLaden", () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());

  // Whether the promise has settled after the microtasks that are due.
  async function fertig(p: Promise<void>): Promise<boolean> {
    let ja = false;
    void p.then(() => (ja = true));
    await vi.advanceTimersByTimeAsync(0);
    return ja;
  }

  it("asks for the page's font at once and settles as soon as it is there", async () => {
    const s = schriften();
    const p = schriftLaden(s.fonts);
    expect(s.fonts.load).toHaveBeenCalledWith("600 1em Fredoka");
    expect(await fertig(p)).toBe(false);
    s.erfuellen();
    expect(await fertig(p)).toBe(true);
  });

  it.each([
    ["a font that fails", (s: ReturnType<typeof schriften>) => s.ablehnen(), 0],
    ["a font that never comes", () => undefined, SCHRIFT_WARTEN_MS],
  ])("never holds the first screen back for %s longer than the wait", async (_, ausgang, ms) => {
    const s = schriften();
    const p = schriftLaden(s.fonts);
    ausgang(s);
    await vi.advanceTimersByTimeAsync(Math.max(0, ms - 1));
    if (ms > 0) expect(await fertig(p)).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(await fertig(p)).toBe(true);
  });
});
