// Typing that never goes dead, in headless Chromium: a slip stays in its word, from the key
// to the copy's tiles and the sheet's marks.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { harnessStarten, type Harness } from "./harness.js";

let h: Harness;
beforeAll(async () => {
  h = await harnessStarten();
});
afterAll(async () => {
  await h?.beenden();
});

const LISTE = { "klackerlo:kinder:v1": JSON.stringify({ kinder: [{ id: "aaaaaaaaaa", name: "Lea" }] }) };

type Modus = "frei" | "lektion" | "abschrift";

async function oeffnen(modus: Modus): Promise<Page> {
  const seite = await h.oeffnen({ lokal: LISTE });
  await seite.locator("#startseite").waitFor({ state: "visible" });
  await seite.locator(`.rubrik[data-modus="${modus}"]`).click();
  await seite.locator("main.buehne").waitFor({ state: "visible" });
  return seite;
}

// The index of the current character among the drawn ones, and the marks before it.
function stand(seite: Page): Promise<{ dran: number; falsch: number }> {
  return seite.evaluate(() => {
    const z = [...document.querySelectorAll("#zeilen .z")];
    return { dran: z.findIndex((e) => e.classList.contains("dran")), falsch: z.filter((e) => e.classList.contains("falsch")).length };
  });
}

const ABSATZ =
  "Wenn die Tage im Herbst kürzer werden, hat der Igel viel zu tun. Er muss sich ein dickes Fettpolster anfressen, denn bald beginnt sein langer Winterschlaf. Nachts sucht er im Garten nach Käfern, Würmern und Schnecken.";
const RICHTIG = "Wenn die Tage im Herbst kürzer werden, hat der Igel viel ";

describe("a slip stays in its word", () => {
  // Each copy goes on well past the slip, so the last keystrokes' exemption does not hide it.
  it.each([
    ["a letter left out", "Wenn die Tage im Herbst kürzr werden, hat der Igel viel ", RICHTIG],
    ["a letter doubled", "Wenn die Tage im Herbst kürzerr werden, hat der Igel viel ", RICHTIG],
    ["two letters swapped", "Wenn die Tage im Herbst kürezr werden, hat der Igel viel ", RICHTIG],
    ["a whole word left out", "Wenn die Tage im kürzer werden, hat der Igel viel ", RICHTIG],
    ["an extra word", "Wenn die Tage im im Herbst kürzer werden, hat der Igel viel ", RICHTIG],
    ["a line end skipped", ABSATZ + " Am Tag sammelt er trockenes ", ABSATZ + "\nAm Tag sammelt er trockenes "],
  ])("%s: one error in the copy, and the run goes on where the text does", async (_fall, getippt, gemeint) => {
    const seite = await oeffnen("abschrift");
    await seite.locator("#knopf-fertig").click();
    await seite.keyboard.type(getippt);
    await expect.poll(() => seite.textContent("#wert-2")).toBe("1");
    const s = await stand(seite);
    expect(s.dran).toBe(gemeint.length);
    expect(s.falsch).toBeGreaterThan(0);
  });
});
