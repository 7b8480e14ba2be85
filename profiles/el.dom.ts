// A small helper that builds page elements; data always goes in as text.

/** A child node of a built element: a node, or a string that becomes a text node. */
type Inhalt = Node | string;

/** Creates an element with attributes and children; strings become text nodes. */
export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  attribute: Record<string, string> = {},
  ...kinder: Inhalt[]
): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  for (const [name, wert] of Object.entries(attribute)) element.setAttribute(name, wert);
  element.append(...kinder);
  return element;
}

/** An element a lookup found; a missing element is a programming error, named by `name`. */
export function gefunden<T extends Element>(element: T | null, name: string): T {
  if (element == null) throw new Error("Element fehlt: " + name);
  return element;
}

/** The element with this id; a missing element is a programming error. */
export function element<T extends HTMLElement = HTMLElement>(id: string, dokument: Document = document): T {
  return gefunden(dokument.getElementById(id), id) as T;
}
