import { describe, expect, it } from "vitest";
import { kindBild } from "./kindbild.js";

describe("kindBild", () => {
  it.each([
    ['{"abgeholt":3}', "/mumpel/stufe-3.webp"],
    ['{"abgeholt":9}', "/mumpel/stufe-5.webp"],
    ['{"abgeholt":2.7}', "/mumpel/stufe-2.webp"],
    ['{"abgeholt":"3"}', "/mumpel/stufe-0.webp"],
    ['{"abgeholt":-2}', "/mumpel/stufe-0.webp"],
    ["{abgeholt", "/mumpel/stufe-0.webp"],
    ["null", "/mumpel/stufe-0.webp"],
    [null, "/mumpel/stufe-0.webp"],
  ])("shows %s as %s", async (text, bild) => {
    expect(await kindBild(async (schluessel) => (schluessel === "klackerlo:wachstum:v1" ? text : null))).toBe(bild);
  });

  it("shows the first stage when reading fails", async () => {
    expect(await kindBild(() => Promise.reject(new Error("weg")))).toBe("/mumpel/stufe-0.webp");
  });
});
