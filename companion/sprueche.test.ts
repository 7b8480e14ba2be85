import { describe, expect, it } from "vitest";
import { FINGER_REIHENFOLGE } from "../core/index.js";
import { ALLE_SPRUECHE, FINGER_SPRUECHE, fingerSprueche, STUFEN_SPRUECHE, WACHSTUM_SPRUECHE } from "./sprueche.js";

describe("sayings catalog", () => {
  it("holds 88 lines with distinct ids that can name a file", () => {
    const ids = ALLE_SPRUECHE.map((s) => s.id);
    expect(ids).toHaveLength(88);
    expect(new Set(ids).size).toBe(88);
    for (const id of ids) expect(id).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/);
    for (const s of ALLE_SPRUECHE) expect(s.text.trim()).toBe(s.text);
  });

  it("builds each finger's lines from its id word and display name, misses apart from slowness", () => {
    expect(fingerSprueche("ringL")).toEqual({
      fehlgriffe: [
        { id: "finger-ring-links-1", text: "Dein Ringfinger links streikt heute ein bisschen. Den üben wir." },
        { id: "finger-ring-links-3", text: "Dein Ringfinger links trifft heute oft daneben." },
      ],
      langsam: [{ id: "finger-ring-links-2", text: "Dein Ringfinger links ist der langsamste von allen. Der darf mal ran." }],
    });
    expect(FINGER_SPRUECHE.kleinR.fehlgriffe[1]?.text).toBe("Dein kleiner Finger rechts trifft heute oft daneben.");
    expect(Object.keys(FINGER_SPRUECHE)).toEqual([...FINGER_REIHENFOLGE]);
  });

  it("keeps the growth lines in stage order", () => {
    expect(WACHSTUM_SPRUECHE.map((s) => s.id)).toEqual([0, 1, 2, 3, 4, 5].map((n) => "wachstum-" + n));
    expect(STUFEN_SPRUECHE.map((s) => s.id)).toEqual([1, 2, 3, 4, 5].map((n) => "stufe-" + n));
  });
});
