// Typing that never goes dead, in headless Chromium: after any control the next key types into
// the sheet, a slip stays in its word, time runs only while the child can type, and the next
// key is always shown.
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

/** Opens the page on a mode; with `uhr` the page's clock stands still until the test runs it on. */
async function oeffnen(modus: Modus, uhr = false): Promise<Page> {
  const seite = await h.oeffnen({ lokal: LISTE });
  if (uhr) {
    await seite.clock.install();
    await seite.clock.pauseAt(Date.now() + 1000);
    await seite.reload();
  }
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

// Whether the next key reaches the sheet: in free practice the sheet grows by the character, in a
// lesson the current character is judged and the run moves on.
async function tipptInsBlatt(seite: Page): Promise<boolean> {
  const frei = await seite.locator("#blatt.frei").count();
  if (frei > 0) {
    const vorher = (await seite.textContent("#zeilen")) ?? "";
    await seite.keyboard.type("q");
    const nachher = (await seite.textContent("#zeilen")) ?? "";
    return nachher === (vorher.startsWith("Schreib etwas") ? "q" : vorher + "q");
  }
  const vorher = await stand(seite);
  await seite.keyboard.type("q");
  return (await stand(seite)).dran === vorher.dran + 1;
}

const weiterUeben = (seite: Page) => seite.locator('#dialog-ergebnis button[value="weiter"]');

describe("after any control the next key types into the sheet", () => {
  // Each case uses a control the way a child does, with the mouse or a key, and then types.
  it.each<[string, Modus, (seite: Page) => Promise<void>]>([
    ["a tap on Mumpel", "frei", (s) => s.locator("#mumpel-knopf").click({ force: true })],
    ["a click on the tab of the area", "frei", (s) => s.locator('.rubrik[data-modus="frei"]').click()],
    ["a click on the gear and Abbrechen", "frei", async (s) => {
      await s.locator("#knopf-einstellungen").click();
      await s.locator('#dialog-einstellungen button[value="abbrechen"]').click();
    }],
    ["the result closed with the mouse", "frei", async (s) => {
      await s.keyboard.type("hallo");
      await s.keyboard.press("Escape");
      await s.waitForTimeout(1100);
      await weiterUeben(s).click();
    }],
    ["the result closed with Enter", "frei", async (s) => {
      await s.keyboard.type("hallo");
      await s.keyboard.press("Escape");
      await s.waitForTimeout(1100);
      await s.keyboard.press("Enter");
    }],
    ["an arrow of the choice row", "lektion", (s) => s.locator("#saetze .satz.pfeil").last().click()],
    ["the choice closed with Escape", "lektion", async (s) => {
      await s.locator("#saetze .satz", { hasText: "Alle Lektionen" }).click();
      await s.keyboard.press("Escape");
    }],
    ["the choice closed with Schließen", "lektion", async (s) => {
      await s.locator("#saetze .satz", { hasText: "Alle Lektionen" }).click();
      await s.locator('#dialog-wahl button[value="zu"]').click();
    }],
    ["a tab reached with the keyboard and pressed with Enter", "lektion", async (s) => {
      await s.locator('.rubrik[data-modus="lektion"]').focus();
      await s.keyboard.press("Enter");
    }],
  ])("%s", async (_fall, modus, benutzen) => {
    const seite = await oeffnen(modus);
    await benutzen(seite);
    await expect.poll(() => seite.evaluate(() => (document.getElementById("dialog-ergebnis") as HTMLDialogElement).open)).toBe(false);
    expect(await tipptInsBlatt(seite)).toBe(true);
  });

  it("leaves Space to a control reached with the keyboard", async () => {
    const seite = await oeffnen("lektion");
    const titel = (): Promise<string | null> => seite.locator("#saetze .lektion-stand b").textContent();
    const vorher = await titel();
    await seite.locator("#saetze .satz.pfeil").last().focus();
    await seite.keyboard.press("Shift+Tab");
    await seite.keyboard.press("Tab");
    await seite.keyboard.press(" ");
    expect(await titel()).not.toBe(vorher);
  });

  it("keeps the result open against keys in its first second, Escape included", async () => {
    const seite = await oeffnen("frei", true);
    await seite.keyboard.type("hallo");
    await seite.keyboard.press("Escape");
    const offen = (): Promise<boolean> => seite.evaluate(() => (document.getElementById("dialog-ergebnis") as HTMLDialogElement).open);
    expect(await offen()).toBe(true);
    for (const taste of ["Escape", "Enter", " ", "Escape"]) await seite.keyboard.press(taste);
    await seite.clock.runFor(900);
    await seite.keyboard.press("Escape");
    expect(await offen()).toBe(true);
    await seite.clock.runFor(200);
    await seite.keyboard.press("Escape");
    expect(await offen()).toBe(false);
  });
});

describe("time runs only while the child can type", () => {
  const zeit = (seite: Page): Promise<string | null> => seite.textContent("#wert-4");

  it.each<[string, Modus, (seite: Page) => Promise<void>, (seite: Page) => Promise<void>]>([
    ["the settings in a lesson", "lektion", (s) => s.locator("#knopf-einstellungen").click(), (s) => s.locator('#dialog-einstellungen button[value="abbrechen"]').click()],
    ["the choice of lessons", "lektion", (s) => s.locator("#saetze .satz", { hasText: "Alle Lektionen" }).click(), (s) => s.keyboard.press("Escape")],
    ["the settings on the free sheet", "frei", (s) => s.locator("#knopf-einstellungen").click(), (s) => s.keyboard.press("Escape")],
  ])("the clock stands still while %s are open", async (_fall, modus, auf, zu) => {
    const seite = await oeffnen(modus, true);
    await seite.keyboard.type("as");
    await seite.clock.runFor(3000);
    expect(await zeit(seite)).toBe("0:03");
    await auf(seite);
    await seite.clock.runFor(60_000);
    await zu(seite);
    await seite.clock.runFor(100);
    expect(await zeit(seite)).toBe("0:03");
    // The speed counts the time typed only: two keys in about three seconds.
    expect(Number(await seite.textContent("#wert-1"))).toBeGreaterThan(30);
    await seite.clock.runFor(2000);
    expect(await zeit(seite)).toBe("0:05");
  });

  it("shows no speed before a run has lasted two seconds", async () => {
    const seite = await oeffnen("lektion", true);
    await seite.keyboard.type("as");
    expect(await seite.textContent("#wert-1")).toBe("–");
    await seite.clock.runFor(2000);
    expect(await seite.textContent("#wert-1")).not.toBe("–");
  });

  it("before the copy starts, says once that the button starts the time", async () => {
    const seite = await oeffnen("abschrift", true);
    expect(await seite.textContent("#blatt-fuss")).toContain("Start mit dem Knopf, dann läuft die Zeit");
    await seite.keyboard.type("W");
    expect(await seite.textContent("#mumpel-satz")).toBe("Drück erst auf „Abschrift starten“.");
    await seite.evaluate(() => ((document.getElementById("mumpel-satz") as HTMLElement).textContent = "—"));
    await seite.keyboard.type("enn");
    expect(await seite.textContent("#mumpel-satz")).toBe("—");
    expect(await seite.textContent("#wert-1")).toBe("0");
  });

  it("the copy's tiles show the last key of a burst within 150 ms", async () => {
    const seite = await oeffnen("abschrift", true);
    await seite.locator("#knopf-fertig").click();
    // Six characters, the capital with its shift: seven keystrokes.
    await seite.keyboard.type("Wenn d");
    expect(await seite.textContent("#wert-1")).not.toBe("7");
    await seite.clock.runFor(150);
    expect(await seite.textContent("#wert-1")).toBe("7");
  });

  it("at the end of a piece the tiles show the series with that piece", async () => {
    const seite = await oeffnen("lektion", true);
    const text = await seite.evaluate(() => [...document.querySelectorAll("#zeilen .z")].map((z) => z.textContent).join(""));
    // The first key wrong, the rest right: the finished piece's error stays in the tiles.
    await seite.keyboard.type("#" + text.slice(1));
    expect(await seite.textContent("#wert-3")).toBe("1");
  });
});

describe("the next key is always shown", () => {
  it("lights Enter when the next character is a line end", async () => {
    const seite = await oeffnen("abschrift");
    await seite.locator("#knopf-fertig").click();
    await seite.keyboard.type(ABSATZ.slice(0, -1));
    expect(await seite.locator(".taste.dran").textContent()).toBe(":.");
    await seite.keyboard.type(".");
    expect(await seite.locator(".taste.dran").textContent()).toBe("Enter");
    await seite.keyboard.press("Enter");
    expect(await seite.locator(".taste.dran").textContent()).toBe("A");
  });
});
