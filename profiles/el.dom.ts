// A small helper that builds page elements; data always goes in as text.

type Kind = Node | string;

/** Creates an element with attributes and children; strings become text nodes. */
export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  attribute: Record<string, string> = {},
  ...kinder: Kind[]
): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  for (const [name, wert] of Object.entries(attribute)) element.setAttribute(name, wert);
  element.append(...kinder);
  return element;
}

/** The element with this id; a missing element is a programming error. */
export function element<T extends HTMLElement = HTMLElement>(id: string): T {
  const gefunden = document.getElementById(id);
  if (gefunden == null) throw new Error("Element fehlt: " + id);
  return gefunden as T;
}
