import { create } from "zustand";

export const useAccountMenuOpen = create<boolean>(() => false);

export const closeAccountMenu = () => useAccountMenuOpen.setState(false);
export const toggleAccountMenu = () => useAccountMenuOpen.setState((open) => !open);
