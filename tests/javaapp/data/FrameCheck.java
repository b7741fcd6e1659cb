// Drives a generated application under a display: starts it through its
// main, reports its frame and menus, opens every dialog through its menu
// item, enters a customer and finds it in the customers' list.  Prints one
// line per finding; exits with 0 when it got through, else with 1 (or 3
// when something hangs).
import java.awt.*;
import java.awt.event.*;
import java.util.*;
import java.util.List;
import java.util.function.Supplier;

public class FrameCheck {
    static final List<String> problems = Collections.synchronizedList(new ArrayList<>());

    @SuppressWarnings("unchecked")
    static <T> T waitFor(String what, Supplier<T> probe) throws Exception {
        for (int i = 0; i < 400; i++) {
            T[] found = (T[]) new Object[1];
            EventQueue.invokeAndWait(() -> found[0] = probe.get());
            if (found[0] != null) return found[0];
            Thread.sleep(50);
        }
        throw new RuntimeException("nicht gefunden: " + what);
    }

    static Window shown(String title) {
        for (Window w : Window.getWindows()) {
            String t = w instanceof Dialog ? ((Dialog) w).getTitle() : w instanceof Frame ? ((Frame) w).getTitle() : null;
            if (w.isShowing() && title.equals(t)) return w;
        }
        return null;
    }

    static void fire(Object source, ActionListener[] listeners, String command) throws Exception {
        // Modal dialogs block the call that shows them: fire it later.
        EventQueue.invokeLater(() -> {
            for (ActionListener l : listeners) l.actionPerformed(new ActionEvent(source, ActionEvent.ACTION_PERFORMED, command));
        });
    }

    static void choose(MenuItem item) throws Exception { fire(item, item.getActionListeners(), item.getLabel()); }

    static void press(Button button) throws Exception { fire(button, button.getActionListeners(), button.getLabel()); }

    static <T extends Component> List<T> all(Container c, Class<T> kind) {
        List<T> out = new ArrayList<>();
        for (Component child : c.getComponents()) {
            if (kind.isInstance(child)) out.add(kind.cast(child));
            if (child instanceof Container) out.addAll(all((Container) child, kind));
        }
        return out;
    }

    static Button button(Container c, String label) {
        for (Button b : all(c, Button.class)) if (label.equals(b.getLabel())) return b;
        throw new RuntimeException("kein Knopf " + label);
    }

    static Menu menu(MenuBar bar, String label) {
        for (int i = 0; i < bar.getMenuCount(); i++) if (bar.getMenu(i).getLabel().equals(label)) return bar.getMenu(i);
        throw new RuntimeException("kein Menü " + label);
    }

    static String tables(Window w) {
        StringBuilder b = new StringBuilder();
        for (javax.swing.JTable t : all(w, javax.swing.JTable.class)) {
            b.append(" table=").append(t.getRowCount()).append("x").append(t.getColumnCount());
            for (int r = 0; r < t.getRowCount(); r++)
                for (int c = 0; c < t.getColumnCount(); c++)
                    b.append(c == 0 ? " [" : ",").append(t.getModel().getValueAt(r, c)).append(c == t.getColumnCount() - 1 ? "]" : "");
        }
        return b.toString();
    }

    public static void main(String[] args) throws Exception {
        Thread watchdog = new Thread(() -> {
            try { Thread.sleep(60000); } catch (InterruptedException e) { return; }
            System.out.println("hangs");
            System.exit(3);
        });
        watchdog.setDaemon(true);
        watchdog.start();
        Thread.setDefaultUncaughtExceptionHandler((t, e) -> problems.add(e.toString()));

        Class.forName(args[0]).getMethod("main", String[].class).invoke(null, (Object) new String[0]);
        Frame frame = waitFor("frame", () -> {
            for (Frame f : Frame.getFrames()) if (f.isShowing()) return f;
            return null;
        });
        System.out.println("frame=" + frame.getTitle() + " " + frame.getWidth() + "x" + frame.getHeight());
        MenuBar bar = frame.getMenuBar();
        for (int i = 0; i < bar.getMenuCount(); i++) {
            StringBuilder b = new StringBuilder("menu=" + bar.getMenu(i).getLabel());
            for (int j = 0; j < bar.getMenu(i).getItemCount(); j++) b.append("|").append(bar.getMenu(i).getItem(j).getLabel());
            System.out.println(b);
        }

        for (String kind : new String[] {"Erfassen", "Listen"}) {
            Menu m = menu(bar, kind);
            for (int j = 0; j < m.getItemCount(); j++) {
                MenuItem item = m.getItem(j);
                String title = (kind.equals("Erfassen") ? "Erfassen - " : "Liste - ") + item.getLabel();
                choose(item);
                Window w = waitFor(title, () -> shown(title));
                Thread.sleep(200);  // painted once
                System.out.println("dialog=" + title + " fields=" + all(w, TextField.class).size() + tables(w));
                // A button whose caption does not fit, or that lies partly outside the window.
                for (Button button : all(w, Button.class))
                    if (button.getPreferredSize().width > button.getWidth() ||
                        button.getX() + button.getWidth() > w.getWidth() - w.getInsets().right)
                        System.out.println("cut=" + title + " " + button.getLabel());
                EventQueue.invokeAndWait(() -> w.setVisible(false));
                w.dispose();
            }
        }

        // A customer entered in its dialog is in the customers' list.
        choose(menu(bar, "Erfassen").getItem(Integer.parseInt(args[1])));
        Window entry = waitFor("entry", () -> shown("Erfassen - " + args[2]));
        EventQueue.invokeAndWait(() -> all(entry, TextField.class).get(0).setText(args[3]));
        press(button(entry, "OK"));
        waitFor("entry closed", () -> entry.isShowing() ? null : entry);
        choose(menu(bar, "Listen").getItem(Integer.parseInt(args[1])));
        Window list = waitFor("list", () -> shown("Liste - " + args[2]));
        Thread.sleep(200);
        System.out.println("list=" + tables(list).trim());

        for (String p : problems) System.out.println("exception=" + p);
        System.exit(problems.isEmpty() ? 0 : 1);
    }
}
