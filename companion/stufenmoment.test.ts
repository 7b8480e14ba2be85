import { describe, expect, it } from "vitest";
import { stufenmoment } from "./stufenmoment.js";

describe("stufenmoment", () => {
  it.each([
    [0, 1, "/mumpel/stufe-0.webp", "/mumpel/stufe-1.webp", "Jetzt hat Mumpel Punkte!", "Stufe 1 von 5"],
    [3, 4, "/mumpel/stufe-3.webp", "/mumpel/stufe-4.webp", "Jetzt hat Mumpel Flügel!", "Stufe 4 von 5"],
    [4, 5, "/mumpel/stufe-4.webp", "/mumpel/stufe-5.webp", "Jetzt hat Mumpel große Flügel!", "Stufe 5 von 5"],
    // Out of range: the new stage is held within 1 and 5, the old one below it.
    [7, 9, "/mumpel/stufe-4.webp", "/mumpel/stufe-5.webp", "Jetzt hat Mumpel große Flügel!", "Stufe 5 von 5"],
    [0, 0, "/mumpel/stufe-0.webp", "/mumpel/stufe-1.webp", "Jetzt hat Mumpel Punkte!", "Stufe 1 von 5"],
  ])("von %i zu %i", (von, zu, vonBild, zuBild, satz, grund) => {
    const m = stufenmoment(von, zu);
    expect([m.vonBild, m.zuBild, m.zeile.text, m.grund]).toEqual([vonBild, zuBild, satz, grund]);
    expect(m.zeile.id).toBe("stufe-" + zuBild.match(/(\d)\.webp$/)?.[1]);
    expect(m.wachstum).toBeGreaterThan(1);
  });
});
