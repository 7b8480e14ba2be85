import { describe, expect, it } from "vitest";
import { Verlauf } from "../core/index.js";
import { geschaffteLektionen } from "./bericht.js";
import { Fortschritt } from "./fortschritt.js";
import { LEKTIONEN } from "./lektionen.js";

describe("geschaffteLektionen", () => {
  it("lists passed lessons in catalog order with their first-passed day, or none from before", () => {
    const f = new Fortschritt();
    const v = new Verlauf();
    const [grund, ei, ru] = LEKTIONEN;
    f.buchen(ru!, 999, 1);
    f.buchen(grund!, 999, 1);
    f.buchen(ei!, 1, 0.5);
    v.geschafftBuchen("ru", new Date(2026, 11, 3, 12).getTime());
    expect(geschaffteLektionen(f, v).map((g) => [g.lektion.id, g.tag])).toEqual([
      ["grund", null],
      ["ru", "2026-12-03"],
    ]);
  });
});
