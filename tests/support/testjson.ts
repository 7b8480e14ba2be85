// Random stored texts for the property tests of the records: any JSON at all, and JSON shaped
// almost like a record, whose members hold every kind of damage a file can carry.
import fc from "fast-check";

/**
 * Any value one field of a damaged file may hold: mostly a fitting number, now and then one
 * out of range or of the wrong type.
 */
export const feldwert: fc.Arbitrary<unknown> = fc.oneof(
  { weight: 5, arbitrary: fc.nat({ max: 1000 }) },
  { weight: 2, arbitrary: fc.double({ min: 0, max: 1, noNaN: true }) },
  {
    weight: 1,
    arbitrary: fc.oneof(
      fc.integer({ min: -1000, max: -1 }),
      fc.double({ noNaN: true, noDefaultInfinity: true }),
      fc.constantFrom(-3.5, 1.5, 2 ** 53, 1e300, -1e-300, "3", "ja", "", null, true, false),
      fc.jsonValue({ maxDepth: 1 }),
    ),
  },
);

/** A name a member may have, from a few of the real ones to odd ones. */
export function mitgliedsname(echte: readonly string[]): fc.Arbitrary<string> {
  return fc.oneof(fc.constantFrom(...echte, "__proto__", "constructor", "1", "\""), fc.string({ maxLength: 3 }));
}

/**
 * An object with the given fields, each with a value of any state (or from its own source in
 * `eigene`); now and then one missing or one more.
 */
export function eintrag(
  felder: readonly string[],
  eigene: Readonly<Record<string, fc.Arbitrary<unknown>>> = {},
): fc.Arbitrary<Record<string, unknown>> {
  const form: Record<string, fc.Arbitrary<unknown>> = { extra: feldwert };
  for (const feld of felder) form[feld] = eigene[feld] ?? feldwert;
  const voll: fc.Arbitrary<Record<string, unknown>> = fc.record(form, { requiredKeys: [...felder] });
  const teilweise = voll.chain((e) =>
    fc.subarray(Object.keys(e)).map((namen) => Object.fromEntries(namen.map((n) => [n, e[n]]))),
  );
  return fc.oneof({ weight: 4, arbitrary: voll }, { weight: 1, arbitrary: teilweise });
}

/** A map from odd and real names to entries of any state, or now and then no map at all. */
export function karte(namen: readonly string[], wert: fc.Arbitrary<unknown>): fc.Arbitrary<unknown> {
  return fc.oneof(
    { weight: 6, arbitrary: fc.dictionary(mitgliedsname(namen), wert, { maxKeys: 6 }) },
    { weight: 1, arbitrary: fc.jsonValue({ maxDepth: 2 }) },
  );
}

/** Stored text: any JSON, text that is no JSON, or the JSON of a value shaped like the record. */
export function gespeicherterText(form: fc.Arbitrary<unknown>): fc.Arbitrary<string> {
  return fc.oneof(
    { weight: 1, arbitrary: fc.json({ maxDepth: 3 }) },
    { weight: 1, arbitrary: fc.string({ maxLength: 8 }) },
    { weight: 4, arbitrary: form.map((wert) => JSON.stringify(wert) ?? "") },
  );
}
