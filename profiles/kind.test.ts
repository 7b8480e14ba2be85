import { describe, expect, it } from "vitest";
import { Kinderliste } from "./kind.js";
import { ID_ZEICHEN, neueKindId } from "./kindid.js";

const festeId = () => "abcdefghij";

describe("Kinderliste.anlegen", () => {
  it.each([
    [" Lea ", "Lea"],
    ["Maximilian-Alexander Johannes", "Maximilian-Alexander"],
    ["abcdefghijklmnopqrs tuvw", "abcdefghijklmnopqrs "],
    ["  Ölçü  ", "Ölçü"],
  ])("keeps %j as %j", (eingabe, name) => {
    const liste = new Kinderliste();
    const kind = liste.anlegen(eingabe, festeId);
    expect(kind.name).toBe(name);
    expect(kind.name.length).toBeLessThanOrEqual(20);
    expect(liste.kinder).toEqual([kind]);
  });

  it("refuses a blank name and adds nothing", () => {
    const liste = new Kinderliste();
    expect(() => liste.anlegen(" \t ", festeId)).toThrow("Name fehlt");
    expect(liste.kinder).toEqual([]);
  });

  it("appends in creation order and finds the first with an id", () => {
    const liste = new Kinderliste();
    const ids = ["a1", "b2", "a1"];
    const idGeber = () => ids.shift() ?? "";
    liste.anlegen("Lea", idGeber);
    liste.anlegen("Tom", idGeber);
    liste.anlegen("Lea", idGeber);
    expect(liste.kinder.map((k) => k.name)).toEqual(["Lea", "Tom", "Lea"]);
    expect(liste.finden("a1")).toBe(liste.kinder[0]);
    expect(liste.finden("zz")).toBeUndefined();
  });
});

describe("Kinderliste JSON", () => {
  it.each([
    ["null", null],
    ["empty", ""],
    ["not JSON", "{kinder"],
    ["not an object", "7"],
    ["JSON null", "null"],
    ["kinder not an array", '{"kinder":{"id":"a","name":"b"}}'],
  ])("reads %s as an empty list", (_fall, text) => {
    expect(Kinderliste.ausJson(text).kinder).toEqual([]);
  });

  it("drops entries without a text id and name", () => {
    const liste = Kinderliste.ausJson(
      '{"kinder":[{"id":"k3x9q0ab7m","name":"Lea"},{"id":5,"name":"Tom"},null,"Ida",[1],{"id":"x"}]}',
    );
    expect(liste.kinder.map((k) => [k.id, k.name])).toEqual([["k3x9q0ab7m", "Lea"]]);
  });

  it("leaves out entries whose id can name no storage, and writes them back unchanged after the others", () => {
    const text =
      '{"kinder":[{"id":"../../x","name":"X"},{"id":"a1","name":"Lea"},{"id":"A b","name":"Y","farbe":1},{"id":"","name":"Z"}]}';
    const liste = Kinderliste.ausJson(text);
    expect(liste.kinder.map((k) => k.id)).toEqual(["a1"]);
    liste.anlegen("Ida", festeId);
    expect(JSON.parse(liste.alsJson())).toEqual({
      kinder: [
        { id: "a1", name: "Lea" },
        { id: "abcdefghij", name: "Ida" },
        { id: "../../x", name: "X" },
        { id: "A b", name: "Y", farbe: 1 },
        { id: "", name: "Z" },
      ],
    });
  });

  it("writes compact JSON, id and name first, and keeps unknown members", () => {
    const text = '{"kinder":[{"farbe":"rot","name":"Lea","id":"a","extra":{"x":[1,2]}},{"id":"b","name":"<b>Tom</b>"}]}';
    const liste = Kinderliste.ausJson(text);
    liste.anlegen("Ida", festeId);
    expect(liste.alsJson()).toBe(
      '{"kinder":[{"id":"a","name":"Lea","farbe":"rot","extra":{"x":[1,2]}},{"id":"b","name":"<b>Tom</b>"},{"id":"abcdefghij","name":"Ida"}]}',
    );
    expect(Kinderliste.ausJson(liste.alsJson()).alsJson()).toBe(liste.alsJson());
  });
});

describe("neueKindId", () => {
  it("maps each of ten bytes modulo 36", () => {
    const bytes = Uint8Array.from([0, 25, 26, 35, 36, 71, 255, 254, 100, 7]);
    expect(neueKindId(() => bytes)).toBe("az09a9dc2h");
  });

  it("draws ten characters of the alphabet from the secure source", () => {
    const id = neueKindId();
    expect(id).toHaveLength(10);
    expect([...id].every((z) => ID_ZEICHEN.includes(z))).toBe(true);
    expect(neueKindId()).not.toBe(id);
  });
});
