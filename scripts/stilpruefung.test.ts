import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { allePruefen, pruefen, stilDateien } from "./stilpruefung.js";

const WURZEL = fileURLToPath(new URL("..", import.meta.url));

describe("costly forms in style sheets", () => {
  it("the page's own sheets use none of them", () => {
    expect(stilDateien(WURZEL).length).toBeGreaterThan(0);
    expect(allePruefen(WURZEL)).toEqual([]);
  });

  it.each([
    ["a repeating gradient", ".a { background: repeating-linear-gradient(90deg, red 0 2px, blue 2px 4px); }", "repeating gradient"],
    ["a fixed background", "body { background-attachment: fixed; }", "fixed"],
    ["a fixed background in the shorthand", "body { background: url(a.png) fixed; }", "fixed"],
    ["an endless glow", "@keyframes g { 50% { filter: drop-shadow(0 0 8px gold); } } .m { animation: g 2s infinite; }", 'endless animation "g" of filter'],
    ["an endless glow by iteration count", "@keyframes g { to { box-shadow: 0 0 4px red; } } .m { animation-name: g; animation-iteration-count: infinite; }", "box-shadow"],
    ["a blurred shadow for software drawing", ':root[data-grafik="software"] .k { box-shadow: inset 0 1px 0 #fff, 2px 3px 4px rgba(0, 0, 0, 0.2); }', "blurred shadow"],
    ["a blurred shadow token for software drawing", ':root[data-grafik="software"] { --wirft: 1px 2px 3px rgba(0, 0, 0, 0.2); }', "blurred shadow (--wirft)"],
    ["a shadow transition for software drawing", ':root[data-grafik="software"] .k { transition: box-shadow 90ms; }', "transition"],
  ])("finds %s", (_name, css, grund) => {
    const befunde = pruefen(css);
    expect(befunde).toHaveLength(1);
    expect(befunde[0]?.grund).toContain(grund);
  });

  it.each([
    ["a blink of opacity", "@keyframes b { 50% { opacity: 0; } } .c { animation: b 1s step-end infinite; }"],
    ["a glow played three times", "@keyframes g { 50% { filter: drop-shadow(0 0 8px gold); } } .m { animation: g 2s ease 3; }"],
    ["hard shadows for software drawing", ':root[data-grafik="software"] .k { box-shadow: inset 0 -2px 0 rgba(0, 0, 0, 0.3), 1px 2px 0 var(--s); transition: none; }'],
    ["a soft shadow where a graphics chip draws", ".k { box-shadow: 0 4px 12px rgba(0, 0, 0, 0.3); }"],
    ["the costly forms inside a comment", "/* repeating-linear-gradient( and background-attachment: fixed */ .a { color: red; }"],
  ])("lets %s pass", (_name, css) => {
    expect(pruefen(css)).toEqual([]);
  });

  it("names the line of a finding", () => {
    expect(pruefen(".a {\n  color: red;\n}\n\n.b {\n  background-attachment: fixed;\n}", "x.css")).toEqual([
      { datei: "x.css", zeile: 6, grund: expect.stringContaining("fixed") as string },
    ]);
  });
});
