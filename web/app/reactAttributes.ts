import { options } from "preact";

/**
 * React writes `spellCheck={false}` as spellcheck="false". Preact knows no `spellCheck` property, and would drop an
 * attribute whose value is false, leaving spell checking on where a field of names, paths or commands turned it off.
 * Installed before any element is made.
 */
const next = options.vnode;
options.vnode = (vnode) => {
  const props = vnode.props as { spellCheck?: unknown };
  if (typeof vnode.type === "string" && typeof props.spellCheck === "boolean")
    props.spellCheck = String(props.spellCheck);
  next?.(vnode);
};
