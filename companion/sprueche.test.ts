import { describe, expect, it } from "vitest";
import { FINGER_REIHENFOLGE } from "../core/index.js";
import { ALLE_SPRUECHE, FINGER_SPRUECHE, fingerSprueche, STUFEN_SPRUECHE, WACHSTUM_SPRUECHE } from "./sprueche.js";

describe("sayings catalog", () => {
  it("holds 77 lines with distinct ids that can name a file", () => {
    const ids = ALLE_SPRUECHE.map((s) => s.id);
    expect(ids).toHaveLength(77);
    expect(new Set(ids).size).toBe(77);
    for (const id of ids) expect(id).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/);
    for (const s of ALLE_SPRUECHE) expect(s.text.trim()).toBe(s.text);
  });

  it("builds each finger's pair from its id word and display name", () => {
    expect(fingerSprueche("ringL")).toEqual([
      { id: "finger-ring-links-1", text: "Dein Ringfinger links streikt heute ein bisschen. Den üben wir." },
      { id: "finger-ring-links-2", text: "Dein Ringfinger links ist der langsamste von allen. Der darf mal ran." },
    ]);
    expect(fingerSprueche("daumen").map((s) => s.id)).toEqual(["finger-daumen-1", "finger-daumen-2"]);
    expect(FINGER_SPRUECHE.kleinR[0]?.text).toBe(
      "Dein kleiner Finger rechts streikt heute ein bisschen. Den üben wir.",
    );
    expect(Object.keys(FINGER_SPRUECHE)).toEqual([...FINGER_REIHENFOLGE]);
  });

  it("keeps the growth lines in stage order", () => {
    expect(WACHSTUM_SPRUECHE.map((s) => s.id)).toEqual([0, 1, 2, 3, 4, 5].map((n) => "wachstum-" + n));
    expect(STUFEN_SPRUECHE.map((s) => s.id)).toEqual([1, 2, 3, 4, 5].map((n) => "stufe-" + n));
  });
});
