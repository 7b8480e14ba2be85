import { describe, expect, it } from "vitest";
import { namenFolge } from "./gespeichert.js";

describe("namenFolge", () => {
  it.each([
    ["digits after letters, nested values", '{"zeichen":{"b":1,"2":{"x":[1,{"y":2}]},"\\"":3,"\\u0031":4}}', ["b", "2", '"', "1"]],
    ["white space and an escaped backslash", ' { "zeichen" : { "\\\\" : 1 , "0" : 2 } } ', ["\\", "0"]],
    ["a deeper member of the same name", '{"finger":{"zeichen":{"a":1}},"zeichen":{"9":1,"z":1}}', ["9", "z"]],
    ["braces and quotes inside a string", '{"x":"{\\"zeichen\\":{\\"a\\"","zeichen":{"k":1}}', ["k"]],
    ["a repeated member, the last one counts", '{"zeichen":{"1":1},"zeichen":{"q":1,"5":1}}', ["q", "5"]],
    ["an array instead of an object", '{"zeichen":[{"a":1}]}', []],
    ["a top-level array", '[{"zeichen":{"a":1}}]', []],
    ["no such member", '{"finger":{"a":1}}', []],
  ])("reads %s", (_, text, namen) => {
    expect(namenFolge(text, "zeichen")).toEqual(namen);
  });
});
