// The line under the sheet, built from text and the few markup pieces its fixed texts carry.
import { el } from "../profiles/el.dom.js";

/** A piece of the line: plain text, a key name or a bold word. */
export type Teil = string | { kbd: string } | { b: string };

/** Replaces the line's content with the pieces; data stays text. */
export function fussSetzen(fuss: HTMLElement, teile: readonly Teil[]): void {
  fuss.replaceChildren(
    ...teile.map((teil) => {
      if (typeof teil === "string") return teil;
      if ("kbd" in teil) return el("kbd", {}, teil.kbd);
      return el("b", {}, teil.b);
    }),
  );
}
