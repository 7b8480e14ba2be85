// Heap snapshots of the page for the heap benchmark: objects counted by kind and constructor,
// and the kinds that grew most between two snapshots.
import type { CDPSession } from "playwright-core";

/** Count and own size of the objects of one kind and constructor, keyed "kind constructor". */
export type Zaehlung = Map<string, { anzahl: number; bytes: number }>;

interface Schnappschuss {
  snapshot: { meta: { node_fields: string[]; node_types: [string[], ...unknown[]] } };
  nodes: number[];
  strings: string[];
}

/** Takes a heap snapshot over CDP (after a garbage collection) and counts its objects. */
export async function schnappschussZaehlen(cdp: CDPSession): Promise<Zaehlung> {
  const teile: string[] = [];
  const sammeln = (e: { chunk: string }): void => {
    teile.push(e.chunk);
  };
  cdp.on("HeapProfiler.addHeapSnapshotChunk", sammeln);
  await cdp.send("HeapProfiler.enable");
  await cdp.send("HeapProfiler.collectGarbage");
  await cdp.send("HeapProfiler.takeHeapSnapshot", { reportProgress: false });
  cdp.off("HeapProfiler.addHeapSnapshotChunk", sammeln);
  const daten = JSON.parse(teile.join("")) as Schnappschuss;
  const felder = daten.snapshot.meta.node_fields;
  const arten = daten.snapshot.meta.node_types[0];
  const breite = felder.length;
  const artFeld = felder.indexOf("type");
  const nameFeld = felder.indexOf("name");
  const groesseFeld = felder.indexOf("self_size");
  const zaehlung: Zaehlung = new Map();
  for (let i = 0; i < daten.nodes.length; i += breite) {
    const art = arten[daten.nodes[i + artFeld] ?? 0] ?? "?";
    let name = daten.strings[daten.nodes[i + nameFeld] ?? 0] ?? "?";
    // Strings are named by their content: count them together.
    if (art === "string" || art === "concatenated string" || art === "sliced string") name = "";
    const schluessel = art + " " + name.slice(0, 60);
    const eintrag = zaehlung.get(schluessel) ?? { anzahl: 0, bytes: 0 };
    eintrag.anzahl++;
    eintrag.bytes += daten.nodes[i + groesseFeld] ?? 0;
    zaehlung.set(schluessel, eintrag);
  }
  return zaehlung;
}

/** Prints the kinds whose own size grew most from `vorher` to `nachher`. */
export function wachstumDrucken(vorher: Zaehlung, nachher: Zaehlung, wann: string, anzahl = 15): void {
  const zeilen = [...nachher].map(([schluessel, n]) => {
    const v = vorher.get(schluessel) ?? { anzahl: 0, bytes: 0 };
    return { schluessel, anzahl: n.anzahl - v.anzahl, bytes: n.bytes - v.bytes };
  });
  zeilen.sort((a, b) => b.bytes - a.bytes);
  console.log(`Größtes Wachstum im Schnappschuss ${wann} (eigene Größe, Anzahl):`);
  const drucken = (z: (typeof zeilen)[number]): void => {
    console.log(`  ${(z.bytes / 1024).toFixed(1).padStart(10)} KB ${String(z.anzahl).padStart(8)}  ${z.schluessel}`);
  };
  zeilen.slice(0, anzahl).forEach(drucken);
  // Many small objects of one kind are the usual sign of a record kept per keystroke.
  console.log("… nach Anzahl:");
  zeilen.sort((a, b) => b.anzahl - a.anzahl);
  zeilen.slice(0, 5).forEach(drucken);
}
