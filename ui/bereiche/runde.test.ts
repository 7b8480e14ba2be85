import { describe, expect, it } from "vitest";
import { Lauf } from "../../core/index.js";
import { Lektionsrunde, rundenstand } from "./runde.js";

function getippt(text: string, eingabe: string): Lauf {
  const lauf = new Lauf(text);
  for (const z of eingabe) lauf.tippe(z, 0);
  return lauf;
}

describe("series measures", () => {
  it("count a finished piece once, through the series", () => {
    const runde = new Lektionsrunde();
    const fertig = getippt("abc", "axc");
    runde.stueckDazu(fertig);
    runde.begonnen = 1000;
    expect(rundenstand(runde, fertig, 4000)).toEqual({ anschlaege: 3, fehler: 1, dauerMs: 3000 });
  });

  it("add the unfinished piece and leave the duration at 0 before the first keystroke", () => {
    const runde = new Lektionsrunde();
    runde.stueckDazu(getippt("ab", "ab"));
    expect(rundenstand(runde, getippt("abcd", "ay"), 5000)).toEqual({ anschlaege: 4, fehler: 1, dauerMs: 0 });
  });

  it("count skipped characters as errors but not as keystrokes", () => {
    const runde = new Lektionsrunde();
    runde.stueckDazu(getippt("Garten sp", "Gar sp"));
    expect(rundenstand(runde, getippt("ab", ""), 0)).toEqual({ anschlaege: 6, fehler: 3, dauerMs: 0 });
  });

  it("drop a wrong keystroke that was taken back", () => {
    const lauf = getippt("abcd", "ax");
    lauf.rueck();
    expect(rundenstand(new Lektionsrunde(), lauf, 0).fehler).toBe(0);
  });
});
